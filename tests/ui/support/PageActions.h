#pragma once

#include "core/model/EscSettings.h"

#include <cstdint>

namespace tunerhub {
class MainWindow;
class SettingsPageWidget;
class SimCurrentController;
} // namespace tunerhub

namespace tunerhub::test {

class WindowRig;

using SettingsField = std::uint32_t EscSettings::*;

// A left click on one of the window's buttons.
void click(MainWindow& window, int buttonId);
// Opens a field's list with a click on its value box and clicks the entry at `position`, as a
// user does; true when the list opened and closed again on the click.
bool choose(SettingsPageWidget& page, SettingsField field, int position);
// A current controller on the simulated adaptor, plugged in and read, with the window active.
SimCurrentController& connectController(WindowRig& rig);

} // namespace tunerhub::test
