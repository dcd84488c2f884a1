#pragma once

#include <QString>

namespace tunerhub {

// The name people read in title bars, menus and `--version`.
inline const QString kProgramName = QStringLiteral("Tuner Hub");

// Names the program to Qt. The organisation and application names are the program's own short
// name, so its preferences are kept in ~/.config/tunerhub/tunerhub.conf; the display name is the
// one people read.
void nameTheProgram();

// Earlier versions set no organisation name and kept their preferences in
// ~/.config/Unknown Organization/Tuner Hub.conf. The last settings folder found there is taken
// over once, while the new preferences have none of their own; the old file is left as it is.
void carryOverEarlierPreferences();

} // namespace tunerhub
