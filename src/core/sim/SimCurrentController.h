#pragma once

#include "core/model/CurveData.h"
#include "core/model/EscSettings.h"
#include "core/sim/SimCollector.h"
#include "core/sim/SimDevice.h"
#include "core/sim/SimRecordReceiver.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tunerhub {

// A current controller: answers polls with 0x2A, sends its version, its 31-byte settings block
// and its three curves, takes settings pairs and frames by tag and curve blocks after a write
// command, and takes firmware records after 0xD6.
class SimCurrentController : public SimDevice {
public:
    // Factory settings, a run log of a typical run, straight curves.
    SimCurrentController();

    SimDeviceKind kind() const override { return SimDeviceKind::CurrentController; }
    void receive(std::span<const std::uint8_t> bytes, SimLine& line) override;
    void reset() override;

    // What the controller holds: what it sends on a read, what a send has written.
    EscSettings& settings() { return m_settings; }
    const EscSettings& settings() const { return m_settings; }
    CurveData& curve(CurveId id) { return m_curves[index(id)]; }
    const CurveData& curve(CurveId id) const { return m_curves[index(id)]; }
    // The car is driven one pack: the run log then follows the set-up the controller holds, hotter
    // and with more sag the more boost and turbo timing it runs. Runs differ a little from each other.
    void driveRun();
    // The 7-byte answer to 0xD7; bytes 2..6 make the version text.
    std::array<std::uint8_t, 7>& versionReply() { return m_version; }

    // Curve blocks whose checksum did not fit: not stored, answered 0x00.
    int rejectedCurveBlocks() const { return m_rejectedCurveBlocks; }
    // The firmware records received since the last 0xD6.
    const SimRecordReceiver& firmware() const { return m_firmware; }

private:
    static std::size_t index(CurveId id) { return static_cast<std::size_t>(id) - 1; }

    void command(std::span<const std::uint8_t> bytes, SimLine& line);
    void takePairs(std::span<const std::uint8_t> bytes, SimLine& line);
    void sendSettings(SimLine& line) const;
    void sendCurve(CurveId id, SimLine& line) const;
    void takeCurveBlock(SimLine& line);

    EscSettings m_settings;
    std::array<CurveData, 3> m_curves;
    std::array<std::uint8_t, 7> m_version{0x00, 0x00, 3, 18, 23, 10, 21};
    std::optional<CurveId> m_curveWrite; // a write command was answered; its block comes next
    SimCollector m_curveBlock;
    int m_rejectedCurveBlocks = 0;
    SimRecordReceiver m_firmware;
    std::uint32_t m_runs = 0;
};

} // namespace tunerhub
