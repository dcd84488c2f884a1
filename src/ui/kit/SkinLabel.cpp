/*
 * Makes a label's text white in every colour group and drops its own background fill, so the skin
 * shows behind it.
 */
#include "ui/kit/SkinLabel.h"

#include <QLabel>

namespace tunerhub {

void putOnSkin(QLabel& label) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::white); // enabled or not
    label.setPalette(palette);
    label.setAutoFillBackground(false);
}

} // namespace tunerhub
