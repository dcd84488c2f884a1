#pragma once

#include "core/engine/EngineHost.h"
#include "core/engine/OperationResult.h"

#include <optional>
#include <string>

namespace tunerhub {

// How the window tells the user of an operation's end: a finished update in a plain box of its
// own, a failure as a warning. Nothing when the result carries no message.
struct ResultMessage {
    Message text;
    Message caption;
    MessageIcon icon = MessageIcon::None;
};

std::optional<ResultMessage> resultMessage(const OperationResult& result);

// Short names for logs and tests: "Read", "UpdateLcdBox", "NoUsableReply", ...
const char* operationName(Operation operation);
const char* failureReasonName(FailureReason reason);

} // namespace tunerhub
