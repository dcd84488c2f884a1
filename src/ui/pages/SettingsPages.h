#pragma once

#include "core/model/ParameterTable.h"

#include <functional>

class QWidget;

namespace tunerhub {

class Session;
class SettingsPageWidget;
class SkinLibrary;

// Creates one of the six settings pages over the session's edit; `browsing` says whether the racer
// has chosen a page since the start.
SettingsPageWidget* createSettingsPage(SettingsPage page, Session& session, std::function<bool()> browsing,
                                       const SkinLibrary& skins, QWidget* parent);

} // namespace tunerhub
