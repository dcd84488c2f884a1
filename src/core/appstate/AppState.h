#pragma once

#include "core/curves/CurveEditorModel.h"
#include "core/model/EscSettings.h"
#include "core/model/V1Settings.h"
#include "core/pending/ControllerCopy.h"
#include "core/pending/ControllerSetUp.h"
#include "core/state/ConnectionState.h"
#include "core/state/PageState.h"
#include "core/state/ViewState.h"

namespace tunerhub {

// Everything the program knows at run time, owned by the session and passed by reference.
//
// The racer's edit is `settings` (with the run log as read or loaded, and the chosen preset), the
// three curves the curve models store and `v1`: what the pages, the curve editors and the V1
// screen show and the next send takes. `controller` is what the controller holds.
struct AppState {
    EscSettings settings;
    EscSettings settingDefaults; // one default per parameter and for `profile`; the run log unused
    V1Settings v1;
    ConnectionState connection; // written only by the engine and the session
    PageState pages;
    ViewState view; // written only by the engine and the session
    ControllerCopy controller;

    // The curve models store the edit's three curves (declared after the record they read).
    CurveEditorModel boostCurve{CurveKind::Boost, settings, pages};
    CurveEditorModel brakeCurve{CurveKind::Brake, settings, pages};
    CurveEditorModel throttleCurve{CurveKind::Throttle, settings, pages};

    AppState() = default;
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    CurveSet curves() const { return {boostCurve.data(), brakeCurve.data(), throttleCurve.data()}; }
    ControllerSetUp setUp() const { return {settings, curves()}; }

    CurveEditorModel& curve(CurveId id) {
        switch (id) {
        case CurveId::Boost:
            return boostCurve;
        case CurveId::Brake:
            return brakeCurve;
        case CurveId::Throttle:
            break;
        }
        return throttleCurve;
    }
};

} // namespace tunerhub
