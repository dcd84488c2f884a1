/*
 * Encodes an image as an uncompressed 24-bit BMP in memory and stores it on disk. encode converts
 * the image to RGB888, then appends a 14-byte file header and a 40-byte info header, all
 * little-endian. It follows them with the pixel rows from the last scan line up, each pixel as
 * blue, green, red and each row padded to a multiple of four bytes. write encodes and hands the
 * bytes to a QSaveFile, which replaces the target file only when commit succeeds.
 */
#include "BmpWriter.h"

#include <QSaveFile>

#include <cstdint>

namespace tunerhub::artgen {

namespace {

// Low byte first, the little-endian order every BMP header field uses.
void put16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((v >> shift) & 0xFF));
}

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 3780; // 96 dpi

} // namespace

QByteArray BmpWriter::encode(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const auto width = static_cast<std::uint32_t>(rgb.width());
    const auto height = static_cast<std::uint32_t>(rgb.height());
    // Each row is rounded up to a multiple of four bytes: width 5 gives 15 bytes, (15 + 3) & ~3 =
    // 16, so one pad byte per row.
    const std::uint32_t rowSize = (width * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowSize * height;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(kFileHeaderSize + kInfoHeaderSize + pixelBytes));
    out.append("BM", 2);
    // Total file size, followed by the reserved field and the offset of the pixels, which is 54.
    put32(out, kFileHeaderSize + kInfoHeaderSize + pixelBytes);
    put32(out, 0);
    put32(out, kFileHeaderSize + kInfoHeaderSize);
    put32(out, kInfoHeaderSize);
    put32(out, width);
    put32(out, height); // positive: bottom-up
    // One colour plane, then 24 bits per pixel.
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // BI_RGB
    // Size of the pixel data, then the resolution in both directions, then zero for colours used
    // and important.
    put32(out, pixelBytes);
    put32(out, kPixelsPerMetre);
    put32(out, kPixelsPerMetre);
    put32(out, 0);
    put32(out, 0);
    // Rows are written from the bottom scan line up, as the positive height above declares.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        for (std::uint32_t x = 0; x < width; ++x) {
            // RGB888 keeps red first in memory, but BMP stores blue first, so the bytes of each
            // pixel go out in reverse order.
            out.append(static_cast<char>(line[x * 3 + 2]));
            out.append(static_cast<char>(line[x * 3 + 1]));
            out.append(static_cast<char>(line[x * 3]));
        }
        for (std::uint32_t pad = width * 3; pad < rowSize; ++pad)
            out.append('\0');
    }
    return out;
}

bool BmpWriter::write(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = encode(image);
    // A short write returns before commit, so QSaveFile discards its temporary file and any
    // existing file at path stays as it was.
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace tunerhub::artgen
