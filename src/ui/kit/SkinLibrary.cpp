#include "ui/kit/SkinLibrary.h"

#include "InstallLayout.h"
#include "ui/kit/PictureLibrary.h"
#include "ui/kit/PlainBitmapReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tunerhub {

SkinLibrary::SkinLibrary(QStringList fallbackFolders) : m_fallbackFolders(std::move(fallbackFolders)) {}

QStringList SkinLibrary::installedFolders() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList folders{
        programFolder.filePath(QStringLiteral("skins")),
        QDir::cleanPath(programFolder.filePath(QString::fromUtf8(install::kSkinsFromProgram)))};
    // Then wherever the desktop keeps application data, so a skin set installed by a package (or
    // for this user alone) is found by any copy of the program.
    const QStringList dataFolders = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                              QString::fromUtf8(install::kSkinsInDataDir),
                                                              QStandardPaths::LocateDirectory);
    for (const QString& folder : dataFolders)
        if (!folders.contains(QDir::cleanPath(folder)))
            folders += QDir::cleanPath(folder);
    return folders;
}

QString SkinLibrary::locate(const QString& fileName) const {
    QStringList folders{QDir::currentPath()};
    folders += m_fallbackFolders;
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder), fileName);
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}

QImage SkinLibrary::load(const QString& fileName) const {
    // A folder's own skins come before the next folder's, so a reskin in the current directory
    // wins; within a folder, while the window speaks Chinese, the copy with Chinese captions in
    // "zh_CN/" comes first. A file that cannot be read does not hide the next one.
    QStringList names{fileName};
    if (PictureLibrary::chineseCaptions())
        names.prepend(QStringLiteral("zh_CN/") + fileName);
    QStringList folders{QDir::currentPath()};
    folders += m_fallbackFolders;
    for (const QString& folder : folders)
        for (const QString& name : names) {
            const QFileInfo candidate(QDir(folder), name);
            if (!candidate.isFile())
                continue;
            QImage image = read(candidate);
            if (!image.isNull())
                return image;
        }
    return {};
}

QImage SkinLibrary::read(const QFileInfo& file) const {
    // Pictures no window holds any more are let go.
    std::erase_if(m_loaded, [](const auto& entry) { return entry.second.image.isDetached(); });
    const QString path = file.absoluteFilePath();
    const auto found = m_loaded.find(path);
    if (found != m_loaded.end() && found->second.modified == file.lastModified() &&
        found->second.size == file.size())
        return found->second.image;
    QImage image = readPlainBitmap(path);
    if (image.isNull())
        image = QImage(path, "BMP");
    if (image.isNull())
        m_loaded.erase(path);
    else
        m_loaded[path] = Loaded{file.lastModified(), file.size(), image};
    return image;
}

} // namespace tunerhub
