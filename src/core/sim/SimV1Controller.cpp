/*
 * Simulates a first-generation controller. receive() gives bytes to whichever firmware receiver is
 * active, and otherwise command() acts on the report by its first byte. The reply length chooses
 * the firmware protocol and how many settings fit in the answer to 0xD8. kFields ties each setting
 * to its place in that answer and to its tag in a settings pair.
 */
#include "core/sim/SimV1Controller.h"

#include "core/model/V1OptionTable.h"
#include "core/sim/SimWire.h"

namespace tunerhub {
namespace {

constexpr std::uint8_t kBecTag = 0xA1;
constexpr std::uint8_t kCutoffTag = 0xEC;
constexpr std::uint8_t kSendClose = 0xE0;

// Reply byte and frame tag of each setting that both carry.
struct V1Field {
    std::uint32_t V1Settings::*field;
    std::size_t replyByte;
    std::uint8_t tag;
};

// Reply positions 1, 9, 12 and 13 belong to no field and stay zero.
constexpr std::array<V1Field, 9> kFields{{
    {&V1Settings::v1RunningMode, 2, 0xE2},
    {&V1Settings::v1BrakePercent, 3, 0xE3},
    {&V1Settings::v1DragBrake, 4, 0xE4},
    {&V1Settings::v1MotorTiming, 5, 0xE5},
    {&V1Settings::v1InitialAcceleration, 6, 0xE6},
    {&V1Settings::v1ThrottleLimit, 7, 0xE7},
    {&V1Settings::v1ReversePercent, 8, 0xE8},
    {&V1Settings::v1NeutralRange, 10, 0xEA},
    {&V1Settings::v1MotorRotation, 11, 0xEB},
}};

constexpr std::size_t kCutoffByte = 0;
constexpr std::size_t kBecByte = 14;

} // namespace

SimV1Controller::SimV1Controller(std::uint32_t subtype, std::size_t replyLength)
    : m_settings(v1Defaults()), m_replyLength(replyLength) {
    m_settings.v1Subtype = subtype;
}

void SimV1Controller::reset() {
    m_blockFirmware.reset();
    m_recordFirmware.reset();
}

const std::vector<std::uint8_t>& SimV1Controller::firmwareImage() const {
    return usesBlockProtocol() ? m_blockFirmware.image() : m_recordFirmware.image();
}

void SimV1Controller::receive(std::span<const std::uint8_t> bytes, SimLine& line) {
    // Record mode never ends on its own, so it takes every byte until reset().
    if (m_recordFirmware.active()) {
        m_recordFirmware.receive(bytes, line);
        return;
    }
    if (m_blockFirmware.active()) {
        bytes = bytes.subspan(m_blockFirmware.receive(bytes, line));
        if (bytes.empty())
            return;
    }
    command(bytes, line);
}

void SimV1Controller::command(std::span<const std::uint8_t> bytes, SimLine& line) {
    if (bytes.empty())
        return;
    line.noteMessage(bytes);
    switch (bytes[0]) {
    case 0xD4:
    case 0xD5:
        // 0x2B for subtype 11, 0x26 for every other subtype.
        line.reply({static_cast<std::uint8_t>(m_settings.v1Subtype == 11 ? 0x2B : 0x26)});
        break;
    case 0xD7:
        line.reply({m_version.begin(), m_version.end()});
        break;
    case 0xD8:
        line.reply(settingsReply());
        break;
    case 0xD6:
        if (usesBlockProtocol())
            m_blockFirmware.start(line);
        else
            m_recordFirmware.start(line);
        break;
    // The closing byte is only counted, with no answer; as a case of its own it is never taken for
    // a tag.
    case kSendClose:
        ++m_closedSends;
        break;
    default:
        if ((bytes[0] & 0xF0) == 0xE0 || bytes[0] == kBecTag)
            takePairs(bytes, line);
        break;
    }
}

void SimV1Controller::takePairs(std::span<const std::uint8_t> bytes, SimLine& line) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const std::uint8_t tag = bytes[i];
        const std::uint8_t value = bytes[i + 1];
        if (tag == kBecTag) {
            // The BEC value is stored as sent, untouched by misstoreSettings.
            m_settings.v1BecVoltage = value;
        } else if (tag == kCutoffTag) {
            // A cutoff code missing from the table leaves the setting unchanged.
            if (const auto index = simwire::v1CutoffIndex(value))
                m_settings.v1CutoffVoltage = *index;
        } else {
            for (const V1Field& field : kFields)
                if (field.tag == tag)
                    m_settings.*field.field = line.faults().misstoreSettings ? value + 1u : value;
        }
    }
    if (!line.faults().dropSettingsAcks)
        line.reply({simwire::kAck});
}

std::vector<std::uint8_t> SimV1Controller::settingsReply() const {
    std::vector<std::uint8_t> reply(m_replyLength, 0x00);
    // Writes to positions past the reply's end are dropped, so a 12-byte reply carries no BEC byte
    // even for subtype 11.
    const auto put = [&reply](std::size_t at, std::uint32_t value) {
        if (at < reply.size())
            reply[at] = static_cast<std::uint8_t>(value);
    };
    put(kCutoffByte, simwire::v1CutoffCode(m_settings.v1CutoffVoltage));
    for (const V1Field& field : kFields)
        put(field.replyByte, m_settings.*field.field);
    if (m_settings.v1Subtype == 11)
        put(kBecByte, m_settings.v1BecVoltage);
    return reply;
}

} // namespace tunerhub
