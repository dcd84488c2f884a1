#pragma once

#include "core/engine/OperationResult.h"
#include "core/model/CurveData.h"
#include "core/state/Message.h"

#include <span>
#include <string>

namespace tunerhub {

// A transfer that ended because the controller gave nothing usable in time.
enum class FailedTransfer { Read, Send, V1Send };

// The message that tells the user which transfer failed and what to try.
Message transferFailedText(FailedTransfer transfer);
// An operation cut off part-way.
struct CutOff {
    Operation operation = Operation::Send;
    // Unplugged (the adaptor went away), NoUsableReply (the device stopped answering) or Refused
    // (the device refused what was sent).
    FailureReason why = FailureReason::Unplugged;
    int percent = 0;              // an update: the part of its image the device acknowledged
    bool firstGeneration = false; // a first-generation controller, whose own screen has the buttons
};

// What the user is told of a cut-off operation: a send may have left part of the new set-up on the
// controller, an update may have left the device unusable; each says what to do next. Empty for a
// read, which is taken up again once the controller answers and loses nothing.
Message cutOffText(const CutOff& cutOff);
// Told once when a read keeps starting over without completing.
Message readRestartsText();
// What closing the program during `operation` means, for the question before it closes.
Message closingDuringText(Operation operation);
// The message that names the curves reset to the straight line after failing their check.
Message curvesResetText(std::span<const CurveId> curves);

} // namespace tunerhub
