#pragma once

#include <QImage>
#include <QString>

namespace tunerhub::artgen {

// One finished piece of artwork and the file name it is stored under.
struct NamedImage {
    QString fileName;
    QImage image;
};

} // namespace tunerhub::artgen
