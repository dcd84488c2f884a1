#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a user-visible English text for the translators. The core keeps the English text as it is
// (the command line, the files and the logs use it so); the window looks its translation up in
// `context` where it shows it. lupdate reads the macro as QT_TRANSLATE_NOOP.
#define TUNERHUB_TEXT(context, text) text

namespace tunerhub {

// A message template's "%1", "%2", ... replaced by the arguments in order, the way the window's
// translations fill them in too; a "%" before anything else stays as it is.
std::string fillIn(std::string_view text, std::initializer_list<std::string> arguments);

} // namespace tunerhub
