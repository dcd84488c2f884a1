#pragma once

#include "core/model/ParameterTable.h"

class QWidget;

namespace tunerhub {

struct AppState;
class SettingsPageWidget;
class SkinLibrary;

// Creates one of the six settings pages; creating it puts its fields' defaults into the record.
SettingsPageWidget* createSettingsPage(SettingsPage page, AppState& state, const SkinLibrary& skins,
                                       QWidget* parent);

} // namespace tunerhub
