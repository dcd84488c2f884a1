#pragma once

#include "core/state/Message.h"

#include <string>

namespace tunerhub {

// What a front end asks the session to do. Each operation it starts ends exactly once.
enum class Operation {
    Read,             // the controller's settings and curves, or a first-generation controller's settings
    Send,             // settings and curves (APPLY, DEFAULT, an imported file)
    SendV1,           // a first-generation controller's settings
    ApplyPreset,      // a preset profile, sent at once to a connected controller
    ResetDefaults,    // the factory settings, sent
    UpdateController, // a controller's firmware
    UpdateLcdBox,     // the LCD programme box's firmware
};

// Why an operation failed.
enum class FailureReason {
    None,
    NotConnected,   // nothing to talk to, or not the device the operation is for
    WrongImage,     // the image is not the kind this device takes
    NoUsableReply,  // the controller answered nothing usable in time
    Refused,        // the device refused what was sent
    Unplugged,      // the adaptor went away during the operation
    ControllerGone, // the controller stopped answering the poll
    Superseded,     // another operation took over the link
    Declined,       // the racer chose not to go on when asked; nothing was sent
};

struct OperationResult {
    Operation operation = Operation::Read;
    bool done = false;
    FailureReason reason = FailureReason::None;
    // What the user is told; empty when there is nothing to say (or it was said before).
    Message message;
    // A firmware update: how much of its image the device acknowledged, in percent.
    int percent = 0;
};

} // namespace tunerhub
