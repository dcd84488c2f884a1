#pragma once

#include <QString>
#include <QStringList>

namespace tunerhub {

// The set-up files last opened or saved, newest first, kept across runs in the preferences.
inline constexpr int kRecentSetUpsKept = 5;

QStringList recentSetUps();
// `path` goes first; the list keeps each file once and the newest five.
QStringList rememberSetUp(const QString& path);

} // namespace tunerhub
