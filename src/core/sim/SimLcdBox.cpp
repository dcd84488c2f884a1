/*
 * Routes bytes to the firmware block receiver while a transfer runs, then treats whatever it
 * leaves as a command: polls are answered 0x27, and 0xD3 starts a transfer.
 */
#include "core/sim/SimLcdBox.h"

namespace tunerhub {

void SimLcdBox::receive(std::span<const std::uint8_t> bytes, SimLine& line) {
    if (m_firmware.active()) {
        bytes = bytes.subspan(m_firmware.receive(bytes, line));
        if (bytes.empty())
            return;
    }
    line.noteMessage(bytes);
    if (bytes[0] == 0xD4 || bytes[0] == 0xD5)
        line.reply({0x27});
    else if (bytes[0] == 0xD3)
        m_firmware.start(line);
}

} // namespace tunerhub
