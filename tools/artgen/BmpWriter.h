#pragma once

#include <QImage>
#include <QString>

namespace tunerhub::artgen {

// Writes the classic uncompressed Windows bitmap the program loads its skins from: a 40-byte
// info header, 24 bits per pixel, no compression, rows stored bottom-up and padded to 4 bytes.
class BmpWriter {
public:
    static QByteArray encode(const QImage& image);
    // False when the file cannot be written.
    static bool write(const QImage& image, const QString& path);
};

} // namespace tunerhub::artgen
