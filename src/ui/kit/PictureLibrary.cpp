/*
 * Loads numbered pictures from compiled-in resources, taking a copy in the caption-language folder
 * when one exists and the common picture otherwise. Loaded and scaled pixmaps both go through
 * QPixmapCache under keys that include the folder, so after a language change no pixmap of the
 * other language is served. The folder is one process-wide value set by LanguageSwitch.
 */
#include "ui/kit/PictureLibrary.h"

#include <QFile>
#include <QPixmapCache>

// The pictures are compiled into the static UI library; such resources are registered by hand.
static void registerPictureResources() {
    // The function-local static runs Q_INIT_RESOURCE only on the first call.
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)registered;
}

namespace tunerhub {
namespace {

QString& captionFolder() {
    static QString folder;
    return folder;
}

} // namespace

void PictureLibrary::setCaptionLanguage(const QString& folder) {
    captionFolder() = folder;
}

bool PictureLibrary::chineseCaptions() {
    // Only the "zh_CN" folder counts as Chinese captions.
    return captionFolder() == QLatin1String("zh_CN");
}

void PictureLibrary::registerResources() {
    registerPictureResources();
}

QPixmap PictureLibrary::picture(int number) {
    registerPictureResources();
    // Folder "zh_CN" and number 12 give ":/pictures/zh_CN/12.png"; with no folder or no such file,
    // ":/pictures/12.png" is used.
    QString key = QStringLiteral(":/pictures/%1/%2.png").arg(captionFolder()).arg(number);
    if (captionFolder().isEmpty() || !QFile::exists(key))
        key = QStringLiteral(":/pictures/%1.png").arg(number);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        // A failed load leaves a null pixmap, which is cached as well.
        pixmap.load(key);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap PictureLibrary::picture(int number, const QSize& size) {
    const QString key = QStringLiteral("picture-%1-%2-%3x%4")
                            .arg(captionFolder())
                            .arg(number)
                            .arg(size.width())
                            .arg(size.height());
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        // Resources are registered through picture(number).
        const QPixmap original = picture(number);
        // A null picture or one already of the size is kept; any other is stretched to the size
        // without keeping its aspect ratio.
        scaled = original.size() == size || original.isNull()
                     ? original
                     : original.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, scaled);
    }
    return scaled;
}

QPixmap PictureLibrary::programIcon() {
    registerPictureResources();
    return QPixmap(QStringLiteral(":/pictures/icon.png"));
}

} // namespace tunerhub
