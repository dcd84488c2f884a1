#pragma once

#include "core/sim/SimBlockReceiver.h"
#include "core/sim/SimDevice.h"

namespace tunerhub {

// The LCD programme box: answers polls with 0x27 and takes its firmware in blocks after 0xD3.
class SimLcdBox : public SimDevice {
public:
    SimDeviceKind kind() const override { return SimDeviceKind::LcdBox; }
    void receive(std::span<const std::uint8_t> bytes, SimLine& line) override;
    void reset() override { m_firmware.reset(); }

    const SimBlockReceiver& firmware() const { return m_firmware; }

private:
    SimBlockReceiver m_firmware{0xD3};
};

} // namespace tunerhub
