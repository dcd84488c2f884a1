#pragma once

#include "core/appstate/AppState.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/device/HidLink.h"
#include "core/engine/Session.h"
#include "core/engine/TransferEngine.h"
#include "support/EngineFuzzHost.h"
#include "support/ManualScheduler.h"
#include "support/SessionRigAccess.h"

#include <cstdint>

namespace tunerhub {

// What one byte of an engine script asks for. A script is a run of these, each followed by its
// own bytes; the engine sees only the reports the script queues and the commands it gives.
enum class EngineOp : std::uint8_t {
    Report = 0,          // [length % 63][payload]: a data report whose count byte is the length
    ReportWithCount = 1, // [count][length % 63][payload]: a data report with any count byte
    Tick = 2,            // the next timer tick fires
    Wait = 3,            // [n]: n·10 ms pass with the timers running
    SendSettings = 4,    // APPLY
    V1Read = 5,          // the V1 screen's Read Settings
    FirmwareUpdate = 6,  // UpData, with a valid image of the kind the engine asks for
    RawReport = 7,       // [length % 65][bytes]: an input report exactly as given, any report id
    LcdBoxMode = 8,      // the menu's LCD programme box mode
};
inline constexpr int kEngineOpCount = 9;

// The engine with the HID link and layer over the given transport, on a manual clock, started as
// the main window starts it, with the adaptor's path known.
struct EngineFuzzWorld {
    explicit EngineFuzzWorld(HidTransport& transport);
    EngineFuzzWorld(const EngineFuzzWorld&) = delete;
    EngineFuzzWorld& operator=(const EngineFuzzWorld&) = delete;

    // APPLY, Read Settings, UpData or the LCD box mode, let through only when the windows would let them
    // through.
    void userCommand(EngineOp op);

    ManualScheduler scheduler;
    EngineFuzzHost host{scheduler};
    HidDeviceLibrary library;
    Session session{library, host};
    AppState& state = SessionRigAccess::state(session);
    HidLink& link = SessionRigAccess::link(session);
    TransferEngine& engine = SessionRigAccess::engine(session);
};

} // namespace tunerhub
