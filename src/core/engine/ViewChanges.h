#pragma once

#include "core/appstate/AppState.h"
#include "core/engine/EngineHost.h"

#include <string>

namespace tunerhub {

// The view state the core sets, each followed by its change notice.
void setProgressCaption(AppState& state, EngineHost& host, std::string caption);
void setProgressPercent(AppState& state, EngineHost& host, int percent);
void showProgress(AppState& state, EngineHost& host, bool shown);
void showIndicators(AppState& state, EngineHost& host, bool shown);
// The controller's version as read; the Firmware page's box takes it.
void setSoftwareText(AppState& state, EngineHost& host, std::string text);
void showV1Screen(AppState& state, EngineHost& host, bool shown);
void setV1Status(AppState& state, EngineHost& host, std::string text);

} // namespace tunerhub
