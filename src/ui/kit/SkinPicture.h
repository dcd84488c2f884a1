#pragma once

#include <QImage>
#include <QString>

namespace tunerhub {

class SkinLibrary;

// A window's skin bitmap, read when the window is first drawn rather than when it is made: the
// pages, screens and editors that stay hidden cost neither the time to read their pictures nor
// the memory to hold them. A picture with drawn captions is read again when the window's language
// has changed since.
class SkinPicture {
public:
    SkinPicture(const SkinLibrary& skins, QString fileName);

    // The picture; a null image when the file is found nowhere (looked for once).
    const QImage& image();
    // Another file, read when next drawn.
    void setFile(const QString& fileName);
    // Another picture, already read, shown from now on.
    void replace(const QImage& image);

private:
    const SkinLibrary& m_skins;
    QString m_fileName;
    QImage m_image;
    bool m_looked = false;
    bool m_chinese = false; // read with the Chinese captions
};

} // namespace tunerhub
