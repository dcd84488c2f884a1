#pragma once

#include "core/model/CurveData.h"
#include "core/model/EscSettings.h"
#include "core/model/ParameterTable.h"
#include "support/CurveFixtures.h"
#include "support/EngineRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tunerhub {

// Every parameter and run-log field at a value of its own, so a byte landing in the wrong field
// shows.
inline EscSettings distinctSettings(std::uint32_t first = 3) {
    EscSettings settings;
    std::uint32_t value = first;
    for (const FieldDescriptor& field : parameterOrder())
        settings.*field.field = value++;
    return settings;
}

// The part of a curve that travels in a curve block.
inline bool sameCurveBlock(const CurveData& a, const CurveData& b) {
    return std::equal(a.table.begin(), a.table.begin() + 40, b.table.begin()) &&
           std::equal(a.pointX.begin(), a.pointX.begin() + 40, b.pointX.begin()) &&
           std::equal(a.pointY.begin(), a.pointY.begin() + 40, b.pointY.begin());
}

// The 27 parameters without the run log.
inline bool sameParameters(const EscSettings& a, const EscSettings& b) {
    const auto fields = parameterOrder();
    return std::all_of(fields.begin(), fields.begin() + kParameterCount,
                       [&](const FieldDescriptor& f) { return a.*f.field == b.*f.field; });
}

// The single-byte commands among some reports, in order.
inline std::vector<std::uint8_t> commandBytes(const std::vector<Bytes>& reports) {
    std::vector<std::uint8_t> commands;
    for (const Bytes& report : reports)
        if (report.size() == 1)
            commands.push_back(report[0]);
    return commands;
}

inline bool contains(const std::vector<std::string>& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

class TransferEngineTest : public ::testing::Test {
protected:
    void SetUp() override { rig.startUp(); }

    ConnectionState& connection() { return rig.state.connection; }

    EngineRig rig;
};

} // namespace tunerhub
