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

// Everything the program knows at run time, owned by the application and passed by reference.
struct AppState {
    EscSettings settings;
    EscSettings settingDefaults; // one default per parameter and for `profile`; the run log unused
    V1Settings v1;
    ConnectionState connection;
    PageState pages;
    ViewState view;
    // What the controller holds, beside what the pages show.
    ControllerCopy controller;

    // The editors own the three stored curves (declared after the record they read).
    CurveEditorModel boostCurve{CurveKind::Boost, settings, pages};
    CurveEditorModel brakeCurve{CurveKind::Brake, settings, pages};
    CurveEditorModel throttleCurve{CurveKind::Throttle, settings, pages};

    AppState() = default;
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    CurveSet curves() const { return {boostCurve.data(), brakeCurve.data(), throttleCurve.data()}; }
    ControllerSetUp setUp() const { return {settings, curves()}; }
    void setCurves(const CurveSet& curves) {
        boostCurve.data() = curves.boost;
        brakeCurve.data() = curves.brake;
        throttleCurve.data() = curves.throttle;
    }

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
