#pragma once

#include "core/model/CurveData.h"
#include "core/model/EscSettings.h"

namespace tunerhub {

// Everything a current controller is programmed with: the settings record and its three curves.
struct ControllerSetUp {
    EscSettings settings;
    CurveSet curves;

    bool operator==(const ControllerSetUp&) const = default;
};

} // namespace tunerhub
