#pragma once

#include "core/model/CurveData.h"

#include <span>
#include <string>

namespace tunerhub {

// A transfer that ended because the controller gave nothing usable in time.
enum class FailedTransfer { Read, Send, V1Send };

// The message that tells the user which transfer failed and what to try.
std::string transferFailedText(FailedTransfer transfer);
// The message that names the curves reset to the straight line after failing their check.
std::string curvesResetText(std::span<const CurveId> curves);

} // namespace tunerhub
