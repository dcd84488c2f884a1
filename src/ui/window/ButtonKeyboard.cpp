// The page and command buttons from the keyboard: Tab reaches them, Space presses them, and
// screen readers read their captions.

#include "ui/window/MainWindow.h"

#include "core/layout/ButtonPictures.h"

#include <utility>

namespace tunerhub {

void MainWindow::makeButtonsKeyboardReachable() {
    const std::pair<int, const char*> captions[] = {
        {ButtonId::Firmware, "FIRMWARE"}, {ButtonId::General, "GENERAL"}, {ButtonId::Throttle, "THROTTLE"},
        {ButtonId::Brake, "BRAKE"},       {ButtonId::Boost, "BOOST"},     {ButtonId::Turbo, "TURBO"},
        {ButtonId::Data, "DATA"},         {ButtonId::Apply, "APPLY"},     {ButtonId::Default, "DEFAULT"},
        {ButtonId::English, "ENGLISH"},   {ButtonId::Chinese, "CHINESE"},
    };
    PictureButton* previous = nullptr;
    for (const auto& [id, caption] : captions) {
        PictureButton* button = m_buttons.at(id);
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(QString::fromLatin1(caption));
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
}

} // namespace tunerhub
