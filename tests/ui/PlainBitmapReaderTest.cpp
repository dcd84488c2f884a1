/*
 * Checks readPlainBitmap against Qt's own BMP reader, using the shipped skins and bitmaps built in
 * memory. Fixtures are random images saved through Qt, either as saved (bottom-up) or with their
 * rows reversed and the height negated (top-down), then written into a temporary folder. Files the
 * fast reader declines must come back as null images, and SkinLibrary must still load them.
 */
#include "ui/kit/PlainBitmapReader.h"
#include "ui/kit/SkinLibrary.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace tunerhub;

namespace {

QImage randomImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // Seeding from the size makes each width-by-height image the same on every run.
    QRandomGenerator random(static_cast<quint32>(width * 100 + height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
    return image;
}

// Encodes the image in memory with Qt's BMP writer; topDown relies on the saved rows being three
// bytes a pixel.
QByteArray bmpBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The same picture stored top row first, which a negative height announces.
QByteArray topDown(QByteArray bytes, int width, int height) {
    // In a BMP file, the pixel data offset is stored at byte 10 and the height at byte 22, both
    // little-endian.
    const qsizetype pixelsAt = qFromLittleEndian<quint32>(bytes.constData() + 10);
    // Rows are padded to a multiple of four bytes: width 1 gives (3+3)/4*4 = 4 bytes and width 5
    // gives (15+3)/4*4 = 16.
    const qsizetype stride = (qsizetype{width} * 3 + 3) / 4 * 4;
    // The headers are kept unchanged and the rows are appended last row first, which reverses
    // their order.
    QByteArray flipped = bytes.left(pixelsAt);
    for (int row = height - 1; row >= 0; --row)
        flipped += bytes.mid(pixelsAt + stride * row, stride);
    qToLittleEndian<qint32>(-height, flipped.data() + 22);
    return flipped;
}

// A failed write only logs a warning; the path is still returned, so the later checks fail on a
// missing or short file.
QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("could not write %s", qPrintable(path));
    return path;
}

} // namespace

class PlainBitmapReaderTest : public QObject {
    Q_OBJECT

private slots:
    // Every skin the program ships reads to exactly what Qt's own reader makes of it, in three bytes
    // a pixel.
    void everySkinReadsAsQtReadsIt() {
        const QDir skins(QStringLiteral(TUNERHUB_SKIN_SOURCE));
        const QStringList files = skins.entryList({QStringLiteral("*.bmp")}, QDir::Files);
        // An empty skin folder would pass the loop without checking anything, so at least one .bmp
        // file is required.
        QVERIFY(!files.isEmpty());
        for (const QString& name : files) {
            const QString path = skins.filePath(name);
            const QImage fast = readPlainBitmap(path);
            const QImage general(path, "BMP");
            QVERIFY2(!fast.isNull(), qPrintable(name));
            // The fast reader must give three bytes a pixel and the same resolution, and it must
            // match Qt's reader once both are in the same format.
            QCOMPARE(fast.format(), QImage::Format_RGB888);
            QCOMPARE(fast.dotsPerMeterX(), general.dotsPerMeterX());
            QVERIFY2(fast.convertToFormat(general.format()) == general, qPrintable(name));
        }
    }

    // Rows padded to four bytes (widths 1 to 5), stored bottom-up or top-down.
    void paddedRowsInEitherOrder() {
        QTemporaryDir folder;
        // Widths 1 to 5 give rows of 3, 6, 9, 12 and 15 bytes, so the padding takes each value
        // from 0 to 3.
        for (int width = 1; width <= 5; ++width) {
            const QImage original = randomImage(width, 3);
            const QByteArray bottomUp = bmpBytes(original);
            for (const auto& [order, bytes] :
                 {std::pair{"bottom-up", bottomUp}, std::pair{"top-down", topDown(bottomUp, width, 3)}}) {
                // Both orders use the same file name, so the top-down bytes overwrite the
                // bottom-up file.
                const QString path = writeFile(folder, QStringLiteral("w%1.bmp").arg(width), bytes);
                const QByteArray what = QByteArray::number(width) + " " + order;
                QCOMPARE(QImage(path, "BMP"), original); // the fixture is what Qt reads, too
                QVERIFY2(readPlainBitmap(path).convertToFormat(original.format()) == original,
                         what.constData());
            }
        }
    }

    // Other kinds of bitmap, and files cut short, are left to the general reader.
    void otherFilesAreLeftToTheGeneralReader() {
        QTemporaryDir folder;
        const QByteArray plain = bmpBytes(randomImage(6, 4));
        QImage indexed = randomImage(6, 4).convertToFormat(QImage::Format_Indexed8);
        // An 8-bit indexed file, a file cut one byte short, a file holding only the first 20 bytes
        // and a missing file must each give a null image.
        const QString eightBit = writeFile(folder, QStringLiteral("Eight.bmp"), bmpBytes(indexed));
        QVERIFY(readPlainBitmap(eightBit).isNull());
        QVERIFY(readPlainBitmap(writeFile(folder, QStringLiteral("Short.bmp"), plain.left(plain.size() - 1)))
                    .isNull());
        QVERIFY(readPlainBitmap(writeFile(folder, QStringLiteral("Head.bmp"), plain.left(20))).isNull());
        QVERIFY(readPlainBitmap(folder.filePath(QStringLiteral("Missing.bmp"))).isNull());

        // The skin library still reads the 8-bit one, the general way.
        const SkinLibrary skins(QStringList{folder.path()});
        const QImage loaded = skins.load(QStringLiteral("Eight.bmp"));
        QVERIFY(!loaded.isNull());
        QCOMPARE(loaded, QImage(eightBit, "BMP"));
    }
};

// QTEST_MAIN provides main() for the test run, and the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(PlainBitmapReaderTest)
#include "PlainBitmapReaderTest.moc"
