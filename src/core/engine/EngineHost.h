#pragma once

#include "core/engine/Changes.h"
#include "core/engine/Clock.h"
#include "core/engine/OperationResult.h"
#include "core/state/Message.h"

#include <string>

namespace tunerhub {

enum class MessageIcon { None, Warning };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// All the core needs from outside: the clock, a way to tell or ask the user, word of what changed
// in the state a front end shows, and the ends of operations. The window implements it with its
// timers, message boxes and widgets; the command line with its own loop and standard error; tests
// with a recorder and a manual clock.
class EngineHost {
public:
    virtual ~EngineHost() = default;

    virtual Clock& clock() = 0;
    // Tells (Ok) or asks the user. Timers that run keep ticking while a window's box is open.
    virtual MessageAnswer messageBox(const Message& text, const Message& caption, MessageIcon icon,
                                     MessageButtons buttons) = 0;
    // The state behind `what` changed; the front end shows it anew.
    virtual void changed(Changes what) = 0;
    // An operation a front end started (or a read the controller's answer started) has ended.
    // Failures the user must hear of carry their message; the window shows it, the command line
    // turns the result into its exit code.
    virtual void finished(const OperationResult& result) = 0;
};

} // namespace tunerhub
