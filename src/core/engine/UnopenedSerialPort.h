#pragma once

#include "core/appstate/AppState.h"
#include "core/engine/EngineHost.h"
#include "core/state/Translatable.h"

#include <cstdint>

namespace tunerhub {

// What is left of the serial way to a controller. A USB serial converter's arrival and removal
// set the link state elsewhere; the port itself is never opened, so every write here fails and
// only the fallbacks the user can observe remain: the port timer restart and the send's prompt.
class UnopenedSerialPort {
public:
    static constexpr int kPortRestartPeriodMs = 100;
    static constexpr const char* kPairErrorText =
        TUNERHUB_TEXT("Messages", "Error!YES continue,NO next,CANCEL exit");
    static constexpr const char* kPairErrorCaption = TUNERHUB_TEXT("Messages", "confirm!");

    UnopenedSerialPort(AppState& state, EngineHost& host);

    // The update buttons without the HID link: one attempt to ask for the version, which fails,
    // and the port timer started again at 100 ms. No dialog, no message.
    void serialUpdateAttempt();
    // Sends one tag/value pair. The first byte cannot be written, so the user is asked how to
    // go on: Yes or No keep the send's flags, anything else ends the transfer.
    void serialPairSend(std::uint8_t tag, std::uint8_t value);

    // Writes attempted on the port so far; all of them failed.
    int failedWrites() const { return m_failedWrites; }

private:
    // The port is never open: a write fails at once.
    bool writeByte(std::uint8_t byte);

    AppState& m_state;
    EngineHost& m_host;
    int m_failedWrites = 0;
};

} // namespace tunerhub
