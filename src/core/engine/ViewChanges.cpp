/*
 * Setters for the engine-driven part of AppState's view. Each one stores its value in state.view.
 * All of them except showIndicators and showV1Screen then call host.changed with the matching
 * Change. Those two send no notice; the caller announces them once the whole connection view is
 * set.
 */
#include "core/engine/ViewChanges.h"

namespace tunerhub {

void setProgressCaption(AppState& state, EngineHost& host, Message caption) {
    state.view.progressCaption = std::move(caption);
    host.changed(Change::Progress);
}

void setProgressPercent(AppState& state, EngineHost& host, int percent) {
    state.view.progressPercent = percent;
    host.changed(Change::Progress);
}

void showProgress(AppState& state, EngineHost& host, bool shown) {
    state.view.progressShown = shown;
    host.changed(Change::Progress);
}

void showIndicators(AppState& state, bool shown) {
    state.view.indicatorsShown = shown;
}

void setSoftwareText(AppState& state, EngineHost& host, std::string text) {
    state.view.softwareText = std::move(text);
    state.view.softwareKnown = true;
    host.changed(Change::ControllerVersion);
}

void showV1Screen(AppState& state, bool shown) {
    state.view.v1ScreenShown = shown;
}

void setV1Status(AppState& state, EngineHost& host, Message text) {
    state.view.v1Status = std::move(text);
    host.changed(Change::V1Status);
}

} // namespace tunerhub
