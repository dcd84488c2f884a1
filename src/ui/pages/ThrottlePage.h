#pragma once

#include "ui/pages/SettingsPageWidget.h"

namespace tunerhub {

// The Throttle page: punch rates, their switch point, reverse speed and the throttle curve.
// Every choice reaches the edit at once; "Custom" hands the page to the throttle curve editor,
// which covers the captions while the value boxes and the help box are hidden.
class ThrottlePage : public SettingsPageWidget {
    Q_OBJECT
public:
    ThrottlePage(Session& session, std::function<bool()> browsing, const SkinLibrary& skins, QWidget* parent);

    void afterPageSwitch() override;
};

} // namespace tunerhub
