#include "ui/pages/TurboPage.h"

#include "core/appstate/AppState.h"

namespace tunerhub {
namespace {

enum Activation : std::uint32_t { FullThrottle = 0, Rpm = 1, FullThrottleAndRpm = 2 };

} // namespace

// All six boxes start enabled: the enabling rule first runs with the first collect.
TurboPage::TurboPage(Session& session, std::function<bool()> browsing, const SkinLibrary& skins,
                     QWidget* parent)
    : SettingsPageWidget(SettingsPage::Turbo, session, std::move(browsing), skins, parent) {}

void TurboPage::enableDependents(bool delay, bool startRpm, bool others) {
    setRowEnabled(row(&EscSettings::turboDelay), delay);
    setRowEnabled(row(&EscSettings::turboStartRpm), startRpm);
    for (Field field :
         {&EscSettings::turboActivation, &EscSettings::turboSlopeOn, &EscSettings::turboSlopeOff})
        setRowEnabled(row(field), others);
    setRowEnabled(row(&EscSettings::turboTiming), true);
}

void TurboPage::afterCollect() {
    const EscSettings& settings = state().settings;
    if (settings.turboTiming == 0) {
        enableDependents(false, false, false);
        return;
    }
    const std::uint32_t activation = settings.turboActivation;
    enableDependents(activation != Rpm, activation != FullThrottle, true);
}

void TurboPage::showDefaults() {
    SettingsPageWidget::showDefaults();
    // After defaults every dependent box follows the timing alone, whatever the activation.
    const bool timing = state().settings.turboTiming != 0;
    enableDependents(timing, timing, timing);
}

} // namespace tunerhub
