#include "widgets/SkinLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tunerhub {

SkinLibrary::SkinLibrary(QStringList fallbackFolders) : m_fallbackFolders(std::move(fallbackFolders)) {}

QStringList SkinLibrary::installedFolders() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder + QStringLiteral("/skins"),
            QDir::cleanPath(programFolder + QStringLiteral("/../share/tunerhub/skins"))};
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
