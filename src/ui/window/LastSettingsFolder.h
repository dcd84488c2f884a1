#pragma once

#include <QString>

namespace tunerhub {

// Racers keep a folder of set-ups per track: both settings-file dialogs start where the last one
// ended, in this run and the next. The preference that keeps that folder.
inline const QString kLastSettingsFolderKey = QStringLiteral("settingsFiles/lastFolder");

} // namespace tunerhub
