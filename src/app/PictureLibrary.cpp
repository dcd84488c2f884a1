/*
 * Loads the numbered built-in pictures from the Qt resources and keeps them in the shared QPixmap
 * cache under their resource path, so later requests for the same number reuse the pixmap while
 * the cache holds it.
 */
#include "app/PictureLibrary.h"

#include <QPixmapCache>

namespace tunerhub {

QPixmap PictureLibrary::picture(int number) {
    // For example, picture(7) looks up and loads ":/pictures/7.png".
    const QString key = QStringLiteral(":/pictures/%1.png").arg(number);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap.load(key);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap PictureLibrary::programIcon() {
    // The icon bypasses the cache and is loaded afresh on each call.
    return QPixmap(QStringLiteral(":/pictures/icon.png"));
}

} // namespace tunerhub
