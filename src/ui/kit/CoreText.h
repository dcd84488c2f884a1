#pragma once

#include <QString>

#include <string>

namespace tunerhub {

// The core's English texts as the window shows them: translated in `context` into the language in
// use. A message the core filled in from a template ("... cut off at %1 %.") is recognised by
// its template, which is translated, and its filled-in parts are translated in turn; a text
// without a translation is shown as it is.
QString coreText(const char* context, const std::string& english);
QString coreText(const char* context, const char* english);

} // namespace tunerhub
