#pragma once

#include "core/state/Message.h"

#include <QString>

#include <string>

namespace tunerhub {

// A message of the core as the window shows it: its source translated in its context into the
// language in use and its arguments filled in, the nested messages translated in turn and the
// plain ones (paths, numbers, the system's texts) as they are. A text without a translation is
// shown in English.
QString shown(const Message& message);

// One of the core's fixed English texts (a caption, an option) translated in `context`. An
// option's default marker stays after its translated text ("Auto(*)").
QString coreText(const char* context, const std::string& english);
QString coreText(const char* context, const char* english);

} // namespace tunerhub
