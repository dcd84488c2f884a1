/*
 * Holds one window's skin picture and reads it from the shared SkinLibrary only when first asked
 * for, again after setFile names another file, and again when the caption language has flipped
 * since. A picture set by replace stays until one of those two changes.
 */
#include "ui/kit/SkinPicture.h"

#include "ui/kit/PictureLibrary.h"
#include "ui/kit/SkinLibrary.h"

namespace tunerhub {

SkinPicture::SkinPicture(const SkinLibrary& skins, QString fileName)
    : m_skins(skins), m_fileName(std::move(fileName)) {}

const QImage& SkinPicture::image() {
    // m_chinese records the language the image was read in, so a later switch reloads even an
    // image set by replace.
    if (!m_looked || m_chinese != PictureLibrary::chineseCaptions()) {
        m_looked = true;
        m_chinese = PictureLibrary::chineseCaptions();
        m_image = m_skins.load(m_fileName);
    }
    return m_image;
}

void SkinPicture::setFile(const QString& fileName) {
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    m_looked = false;
}

void SkinPicture::replace(const QImage& image) {
    m_looked = true;
    m_image = image;
}

} // namespace tunerhub
