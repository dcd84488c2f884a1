#pragma once

#include "ui/pages/SettingsPageWidget.h"

namespace tunerhub {

// The Brake page: initial and drag brake, strength, the two rates with their switch point and
// the brake curve. Every choice reaches the edit at once; while the brake curve editor is
// open the captions hide with the value boxes. Its help box takes any typed character.
class BrakePage : public SettingsPageWidget {
    Q_OBJECT
public:
    BrakePage(Session& session, std::function<bool()> browsing, const SkinLibrary& skins, QWidget* parent);

    void showValueBoxes() override;
    void hideValueBoxes() override;
    void afterPageSwitch() override;
};

} // namespace tunerhub
