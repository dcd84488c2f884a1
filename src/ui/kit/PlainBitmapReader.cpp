#include "ui/kit/PlainBitmapReader.h"

#include <QFile>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace tunerhub {
namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40; // BITMAPINFOHEADER; later versions only add fields
constexpr std::uint32_t kUncompressed = 0;

std::uint32_t u32(const uchar* at) {
    return qFromLittleEndian<std::uint32_t>(at);
}

std::int32_t i32(const uchar* at) {
    return qFromLittleEndian<std::int32_t>(at);
}

std::uint16_t u16(const uchar* at) {
    return qFromLittleEndian<std::uint16_t>(at);
}

} // namespace

QImage readPlainBitmap(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    uchar header[kFileHeaderSize + kInfoHeaderSize];
    if (file.read(reinterpret_cast<char*>(header), sizeof header) != qint64{sizeof header} ||
        header[0] != 'B' || header[1] != 'M')
        return {};
    const uchar* info = header + kFileHeaderSize;
    const std::uint32_t pixelsAt = u32(header + 10);
    const std::int32_t width = i32(info + 4);
    const std::int32_t height = i32(info + 8);
    if (u32(info) < kInfoHeaderSize || u16(info + 12) != 1 || u16(info + 14) != 24 ||
        u32(info + 16) != kUncompressed || width <= 0 || width > 32768 || height == 0 || height < -32768 ||
        height > 32768)
        return {};
    const bool bottomUp = height > 0;
    const int rows = std::abs(height);
    const qsizetype stride = (qsizetype{width} * 3 + 3) / 4 * 4;
    if (pixelsAt < sizeof header || pixelsAt + stride * rows > file.size() || !file.seek(pixelsAt))
        return {};

    // Three bytes a pixel, as stored: a skin held for the whole run costs a quarter less than in
    // the 32-bit form, and is drawn one to one just as fast.
    QImage image(width, rows, QImage::Format_RGB888);
    if (image.isNull())
        return {};
    // Row by row through one row's buffer: reading the whole file first would fault in as much
    // memory again as the picture itself.
    QByteArray row(stride, Qt::Uninitialized);
    for (int stored = 0; stored < rows; ++stored) {
        if (file.read(row.data(), stride) != stride)
            return {};
        const auto* source = reinterpret_cast<const uchar*>(row.constData());
        uchar* target = image.scanLine(bottomUp ? rows - 1 - stored : stored);
        for (int x = 0; x < width; ++x, source += 3, target += 3) {
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
        }
    }
    image.setDotsPerMeterX(i32(info + 24));
    image.setDotsPerMeterY(i32(info + 28));
    return image;
}

} // namespace tunerhub
