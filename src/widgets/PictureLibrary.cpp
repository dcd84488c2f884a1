#include "widgets/PictureLibrary.h"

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

QPixmap PictureLibrary::programIcon() {
    registerPictureResources();
    return QPixmap(QStringLiteral(":/pictures/icon.png"));
}

} // namespace tunerhub
