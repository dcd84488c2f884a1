#pragma once

#include <QImage>
#include <QString>

namespace tunerhub {

// Reads an uncompressed 24-bit Windows bitmap, the form every skin file has, several times faster
// than Qt's general BMP reader (the background alone took a fifth of the start-up). The image has
// the pixels and the resolution Qt's reader gives, kept in three bytes a pixel (RGB888) where Qt's
// takes four. Any other kind of file, or one that is cut short, gives a null image, and the caller
// reads it the general way.
QImage readPlainBitmap(const QString& path);

} // namespace tunerhub
