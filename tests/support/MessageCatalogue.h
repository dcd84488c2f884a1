#pragma once

#include "core/state/Message.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tunerhub {

// One message the core tells the user, made the way the core makes it, and the English text it
// has always read.
struct CataloguedMessage {
    std::string name;
    Message message;
    std::string english;
    bool namesFile = false; // the message holds the path it was made for
};

// The core's messages, each kind with the arguments that choose its wording. The ones that name a
// file are made for `folder` / `fileName` (the folder must exist and be writable).
std::vector<CataloguedMessage> messageCatalogue(const std::filesystem::path& folder,
                                                const std::string& fileName);

} // namespace tunerhub
