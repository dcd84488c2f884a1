#pragma once

#include "core/engine/OperationResult.h"
#include "core/model/CurveData.h"

#include <span>
#include <string>

namespace tunerhub {

// A transfer that ended because the controller gave nothing usable in time.
enum class FailedTransfer { Read, Send, V1Send };

// The message that tells the user which transfer failed and what to try.
std::string transferFailedText(FailedTransfer transfer);
// What the user is told when the adaptor goes away during `operation`: a send may have left part
// of the new set-up on the controller, an update (cut off at `percent`) may have left it unusable.
// Empty for a read, which is taken up again once the adaptor is back and loses nothing.
std::string cutOffText(Operation operation, int percent);
// What closing the program during `operation` means, for the question before it closes.
std::string closingDuringText(Operation operation);
// The message that names the curves reset to the straight line after failing their check.
std::string curvesResetText(std::span<const CurveId> curves);

} // namespace tunerhub
