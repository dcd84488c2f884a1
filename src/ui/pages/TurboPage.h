#pragma once

#include "ui/pages/SettingsPageWidget.h"

namespace tunerhub {

// The Turbo page: timing, activation method, delay, start speed and the two slopes. Timing and
// activation reach the record at once and decide which boxes can be changed; the delay, start
// speed and slopes wait for the next collect (Apply, export, or a timing or activation choice).
class TurboPage : public SettingsPageWidget {
    Q_OBJECT
public:
    TurboPage(AppState& state, const SkinLibrary& skins, QWidget* parent);

    void loadDefaults() override;

protected:
    void afterCollect() override;

private:
    void enableDependents(bool delay, bool startRpm, bool others);
};

} // namespace tunerhub
