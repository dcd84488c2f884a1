#pragma once

#include <cstddef>
#include <cstdint>

namespace tunerhub {

// Misbehaviour of the device behind the simulated adaptor, switchable at any time. The adaptor's
// own version message is never affected: these model a controller or box that answers badly.
struct SimFaults {
    bool silent = false;             // the device still takes in what it hears but answers nothing
    std::uint64_t lateMs = 0;        // every answer comes this much later than usual
    std::size_t splitAfter = 0;      // above 0: only this many bytes of an answer come at once...
    std::uint64_t splitDelayMs = 0;  // ...the rest this much later
    bool wrongCurveChecksum = false; // curve reads carry a remainder that does not fit their data
    bool missingCurveMarker = false; // curve reads start with 0x00 instead of the 0x80 marker
    bool dropSettingsAcks = false;   // settings pairs and frames are taken in but not acknowledged
    bool refuseRecords = false;      // firmware records are answered 0x12 and not kept
    int badRecordAnswers = 0;        // the next this-many records are answered 0x55 and not kept
    bool misstoreSettings = false;   // settings are acknowledged, but each value lands one higher
};

} // namespace tunerhub
