#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <map>

class QFileInfo;

namespace tunerhub {

// Finds skin bitmaps by their bare names: in the current directory first, so a user can reskin
// the program, then in the program's own skin folder (beside the executable in the build tree,
// the installed one relative to it), then in the desktop's application data folders.
class SkinLibrary {
public:
    // Folders searched after the current directory; by default the installed ones.
    explicit SkinLibrary(QStringList fallbackFolders = installedFolders());

    static QStringList installedFolders();

    // The full path of a skin file, or an empty string when it is found nowhere.
    QString locate(const QString& fileName) const;
    // Loads a skin file; a null image when it is found nowhere or cannot be read. A file read
    // before, unchanged on disk and still held by a window, is shared rather than read again.
    // While the window speaks Chinese, each folder's copy with Chinese captions in "zh_CN/" comes first.
    QImage load(const QString& fileName) const;

    const QStringList& fallbackFolders() const { return m_fallbackFolders; }

private:
    struct Loaded {
        QDateTime modified;
        qint64 size = 0;
        QImage image;
    };

    QImage read(const QFileInfo& file) const;

    QStringList m_fallbackFolders;
    mutable std::map<QString, Loaded> m_loaded; // by full path
};

} // namespace tunerhub
