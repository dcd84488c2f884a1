#pragma once

#include "core/model/V1Settings.h"
#include "core/sim/SimBlockReceiver.h"
#include "core/sim/SimDevice.h"
#include "core/sim/SimRecordReceiver.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tunerhub {

// A first-generation controller: answers polls with 0x26 (subtype 10) or 0x2B (subtype 11, with
// a BEC setting), reads out its settings in a reply of its own length, takes settings one
// tag/value pair at a time. Controllers whose reply is 12 or 15 bytes long take firmware in
// blocks after 0xD6, the others in records.
class SimV1Controller : public SimDevice {
public:
    // Default settings of the V1 screen; replyLength is the size of the answer to 0xD8.
    SimV1Controller(std::uint32_t subtype, std::size_t replyLength);

    SimDeviceKind kind() const override { return SimDeviceKind::V1Controller; }
    void receive(std::span<const std::uint8_t> bytes, SimLine& line) override;
    void reset() override;

    V1Settings& settings() { return m_settings; }
    const V1Settings& settings() const { return m_settings; }
    std::size_t replyLength() const { return m_replyLength; }
    void setReplyLength(std::size_t length) { m_replyLength = length; }
    std::array<std::uint8_t, 7>& versionReply() { return m_version; }

    // The older command set: firmware in blocks, sends not closed with 0xE0.
    bool usesBlockProtocol() const { return m_replyLength == 12 || m_replyLength == 15; }
    // How often a send was closed with 0xE0.
    int closedSends() const { return m_closedSends; }
    const SimBlockReceiver& blockFirmware() const { return m_blockFirmware; }
    const SimRecordReceiver& recordFirmware() const { return m_recordFirmware; }
    // The image of whichever protocol this controller speaks.
    const std::vector<std::uint8_t>& firmwareImage() const;

private:
    void command(std::span<const std::uint8_t> bytes, SimLine& line);
    void takePairs(std::span<const std::uint8_t> bytes, SimLine& line);
    std::vector<std::uint8_t> settingsReply() const;

    V1Settings m_settings;
    std::size_t m_replyLength;
    std::array<std::uint8_t, 7> m_version{0x00, 0x00, 1, 6, 15, 3, 9};
    int m_closedSends = 0;
    SimBlockReceiver m_blockFirmware{0xD6};
    SimRecordReceiver m_recordFirmware;
};

} // namespace tunerhub
