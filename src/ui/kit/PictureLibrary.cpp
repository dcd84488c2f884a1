#include "ui/kit/PictureLibrary.h"

#include <QPixmapCache>

// The pictures are compiled into the static UI library; such resources are registered by hand.
static void registerPictureResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)registered;
}

namespace tunerhub {

void PictureLibrary::registerResources() {
    registerPictureResources();
}

QPixmap PictureLibrary::picture(int number) {
    registerPictureResources();
    const QString key = QStringLiteral(":/pictures/%1.png").arg(number);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap.load(key);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap PictureLibrary::picture(int number, const QSize& size) {
    const QString key = QStringLiteral("picture-%1-%2x%3").arg(number).arg(size.width()).arg(size.height());
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        const QPixmap original = picture(number);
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
