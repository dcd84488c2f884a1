/*
 * Gives V1 screen tests the tag/value pairs a settings frame should carry, the pairs and command
 * counts that actually reached the simulated device's traffic log from a chosen message on, and a
 * record of the status texts the screen showed. Expected and sent pair lists use the same V1Pair
 * type, so they can be compared directly.
 */
#include "ui/support/V1ScreenSupport.h"

#include "ui/v1/V1Screen.h"

#include <QLineEdit>

namespace tunerhub::test {

std::vector<V1Pair> expectedV1Pairs(const V1Settings& v1, bool withBec) {
    // Indexed by v1CutoffVoltage, so that field must be 0 to 5, one code per index.
    const std::uint8_t cutoffCodes[] = {0x26, 0x28, 0x2A, 0x2C, 0x2E, 0x2F};
    // Only the low byte of each setting is kept, e.g. 0x1F4 becomes 0xF4.
    const auto byte = [](std::uint32_t value) { return static_cast<std::uint8_t>(value); };
    std::vector<V1Pair> pairs{
        {0xE2, byte(v1.v1RunningMode)},         {0xE3, byte(v1.v1BrakePercent)},
        {0xE4, byte(v1.v1DragBrake)},           {0xE5, byte(v1.v1MotorTiming)},
        {0xE6, byte(v1.v1InitialAcceleration)}, {0xE7, byte(v1.v1ThrottleLimit)},
        {0xE8, byte(v1.v1ReversePercent)},      {0xEA, byte(v1.v1NeutralRange)},
        {0xEB, byte(v1.v1MotorRotation)},
    };
    // The BEC pair comes four times, after the nine settings and before the cut-off pair.
    if (withBec)
        for (int i = 0; i < 4; ++i)
            pairs.emplace_back(0xA1, byte(v1.v1BecVoltage));
    pairs.emplace_back(0xEC, cutoffCodes[v1.v1CutoffVoltage]);
    return pairs;
}

std::vector<V1Pair> sentV1Pairs(const SimTrafficLog& log, std::size_t from) {
    std::vector<V1Pair> pairs;
    for (std::size_t i = from; i < log.messages.size(); ++i) {
        const std::vector<std::uint8_t>& bytes = log.messages[i].bytes;
        // Only two-byte messages whose first byte is 0xA1 or lies in 0xE0 to 0xEF count, e.g.
        // {0xE5, 3} counts while {0xE5} or {0xD0, 1} do not.
        if (bytes.size() == 2 && (bytes[0] == 0xA1 || (bytes[0] & 0xF0) == 0xE0))
            pairs.emplace_back(bytes[0], bytes[1]);
    }
    return pairs;
}

int messagesStartingWith(const SimTrafficLog& log, std::uint8_t command, std::size_t from) {
    int count = 0;
    // Empty messages are skipped before front() is read.
    for (std::size_t i = from; i < log.messages.size(); ++i)
        if (!log.messages[i].bytes.empty() && log.messages[i].bytes.front() == command)
            ++count;
    return count;
}

StatusRecorder::StatusRecorder(V1Screen& screen) {
    // Only line edits whose accessible name is Status are watched; with none found, texts() stays
    // empty.
    for (QLineEdit* box : screen.findChildren<QLineEdit*>())
        if (box->accessibleName() == QStringLiteral("Status"))
            connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
                // The screen sets some texts twice in a row; the user sees one change.
                if (m_texts.isEmpty() || m_texts.back() != text)
                    m_texts << text;
            });
}

} // namespace tunerhub::test
