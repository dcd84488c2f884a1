#pragma once

#include "ui/pages/SettingsPageWidget.h"

namespace tunerhub {

// The Turbo page: timing, activation method, delay, start speed and the two slopes. Timing and
// activation decide which boxes can be changed: choosing either runs the page's collect. The
// delay, start speed and slopes change only their own box.
class TurboPage : public SettingsPageWidget {
    Q_OBJECT
public:
    TurboPage(Session& session, std::function<bool()> browsing, const SkinLibrary& skins, QWidget* parent);

    void showDefaults() override;

protected:
    void afterCollect() override;

private:
    void enableDependents(bool delay, bool startRpm, bool others);
};

} // namespace tunerhub
