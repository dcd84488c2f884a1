#pragma once

#include "core/state/CurveId.h"

#include <array>
#include <cstdint>

namespace tunerhub {

// The stored form of one response curve, as the controller and the .DATA files carry it.
// `table` entries 0..39 are the curve sampled at x = 2, 5, 7, 10, ..., 97, 100; entries 40..49
// carry no data. `pointX`/`pointY` hold the points in curve units (0..100), starting at (0, 0)
// and ending at the first (100, 100); the editor uses at most the first 40 entries.
struct CurveData {
    std::array<std::uint8_t, 50> table{};
    std::array<std::uint8_t, 100> pointX{};
    std::array<std::uint8_t, 100> pointY{};

    bool operator==(const CurveData&) const = default;
};

// The three curves a current controller holds.
struct CurveSet {
    CurveData boost;
    CurveData brake;
    CurveData throttle;

    bool operator==(const CurveSet&) const = default;
};

// The curve of `id` in a set.
inline CurveData CurveSet::*curveMember(CurveId id) {
    switch (id) {
    case CurveId::Boost:
        return &CurveSet::boost;
    case CurveId::Brake:
        return &CurveSet::brake;
    case CurveId::Throttle:
        break;
    }
    return &CurveSet::throttle;
}

inline CurveData& curveOf(CurveSet& curves, CurveId id) {
    return curves.*curveMember(id);
}

inline const CurveData& curveOf(const CurveSet& curves, CurveId id) {
    return curves.*curveMember(id);
}

} // namespace tunerhub
