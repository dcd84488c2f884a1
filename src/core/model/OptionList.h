#pragma once

#include "core/state/Message.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tunerhub {

// One entry of an option list as a table writes it: a text of its own, marked in the "Options"
// context (`const char*`), or a message filled in from a unit's template ("%1deg").
struct OptionEntry {
    OptionEntry(const char* text) : shown("Options", text) {}
    OptionEntry(Message message) : shown(std::move(message)) {}
    Message shown;
};

// An option list while a table is built: each option's English text, which files, the command
// line and the record's rules use, and beside it the message the window shows in its language.
struct OptionList {
    OptionList() = default;
    OptionList(std::initializer_list<OptionEntry> entries) {
        for (const OptionEntry& entry : entries)
            add(entry.shown);
    }

    void add(Message shown) {
        texts.push_back(english(shown));
        messages.push_back(std::move(shown));
    }
    void insertFirst(Message shown) {
        texts.insert(texts.begin(), english(shown));
        messages.insert(messages.begin(), std::move(shown));
    }

    std::vector<std::string> texts;
    std::vector<Message> messages;
};

// `option` flagged as the default: the marker follows its text in every language.
Message markedAsDefault(Message option);

} // namespace tunerhub
