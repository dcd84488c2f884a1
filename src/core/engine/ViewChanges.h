#pragma once

#include "core/appstate/AppState.h"
#include "core/engine/EngineHost.h"

#include <string>

namespace tunerhub {

// The view state the core sets, each followed by its change notice.
void setProgressCaption(AppState& state, EngineHost& host, Message caption);
void setProgressPercent(AppState& state, EngineHost& host, int percent);
void showProgress(AppState& state, EngineHost& host, bool shown);
// The lamps shown or not, and the V1 screen shown or not: part of the connection, which the
// caller tells of once it has set all of it.
void showIndicators(AppState& state, bool shown);
// The controller's version as read; the Firmware page's box takes it.
void setSoftwareText(AppState& state, EngineHost& host, std::string text);
void showV1Screen(AppState& state, bool shown);
void setV1Status(AppState& state, EngineHost& host, Message text);

} // namespace tunerhub
