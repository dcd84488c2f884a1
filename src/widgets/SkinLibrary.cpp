#include "widgets/SkinLibrary.h"

#include "InstallLayout.h"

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
    // A file in the current directory that cannot be read does not hide the installed one.
    QStringList folders{QDir::currentPath()};
    folders += m_fallbackFolders;
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder), fileName);
        if (!candidate.isFile())
            continue;
        QImage image(candidate.absoluteFilePath(), "BMP");
        if (!image.isNull())
            return image;
    }
    return {};
}

} // namespace tunerhub
