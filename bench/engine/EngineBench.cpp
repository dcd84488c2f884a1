// Runs the transfers of the engine against the simulated adaptor on the manual clock and prints,
// for each, the ticks and device time it took beside the least the protocol allows, and the
// processor time the program spends per tick (engine, HID layer, simulator and recorder together).

#include "core/engine/FirmwareRules.h"
#include "core/state/AppConstants.h"
#include "support/EngineRig.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

// Each scenario runs on this many fresh rigs; the per-tick processor and wall times are averaged
// over all of them.
constexpr int kRuns = 20;

// prepare runs after startUp and before any clock is read. start and done mark out the measured
// span. minTicks and minMs are the protocol floor printed beside the result, and derivation is the
// text that explains that floor.
struct Scenario {
    std::string name;
    std::function<void(EngineRig&)> prepare; // not measured
    std::function<void(EngineRig&)> start;   // measured from here...
    std::function<bool(EngineRig&)> done;    // ...until this holds
    std::uint64_t minTicks;
    std::uint64_t minMs;
    std::string derivation;
};

// ticks, simulatedMs and finished come from the first run only; the two per-tick times are means
// over every run.
struct Outcome {
    std::uint64_t ticks = 0;
    std::uint64_t simulatedMs = 0;
    double cpuUsPerTick = 0;
    double wallUsPerTick = 0;
    bool finished = false;
};

// Sums the tick counts of the three timers, so the difference before and after a scenario counts
// its ticks whichever timer drove them.
std::uint64_t allTicks(const EngineRig& rig) {
    return rig.scheduler.ticks(TimerId::Transfer) + rig.scheduler.ticks(TimerId::Reconnect) +
           rig.scheduler.ticks(TimerId::Port);
}

// A new EngineRig is built for each run, so no run inherits connection or engine state from the
// run before it.
Outcome run(const Scenario& scenario) {
    Outcome outcome;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    std::uint64_t measuredTicks = 0;
    for (int i = 0; i < kRuns; ++i) {
        EngineRig rig;
        rig.startUp();
        scenario.prepare(rig);
        // The snapshots are taken after prepare, so the ticks and device time spent connecting are
        // left out of the result.
        const std::uint64_t ticksBefore = allTicks(rig);
        const std::uint64_t msBefore = rig.scheduler.nowMs();
        // The processor and wall clocks are read last before start and first after the loop, so
        // only start and the stepping until done fall inside the timed span.
        const std::clock_t cpuBefore = std::clock();
        const auto wallBefore = std::chrono::steady_clock::now();

        scenario.start(rig);
        // finished is what runUntil returns here; the table marks the row "(did not finish)" when
        // the first run's value is false.
        const bool finished = rig.runUntil([&] { return scenario.done(rig); }, 600000);

        const auto wallAfter = std::chrono::steady_clock::now();
        const std::clock_t cpuAfter = std::clock();
        // std::clock differences are turned into seconds with CLOCKS_PER_SEC and summed over the
        // runs before dividing.
        cpuSeconds += static_cast<double>(cpuAfter - cpuBefore) / CLOCKS_PER_SEC;
        wallSeconds += std::chrono::duration<double>(wallAfter - wallBefore).count();
        measuredTicks += allTicks(rig) - ticksBefore;
        // Only the first run supplies the reported ticks, device time and finished flag.
        if (i == 0) {
            outcome.ticks = allTicks(rig) - ticksBefore;
            outcome.simulatedMs = rig.scheduler.nowMs() - msBefore;
            outcome.finished = finished;
        }
    }
    // This guard avoids dividing by zero when no tick ran, leaving both per-tick times at 0. For
    // example, 20 runs of 13 ticks give 260 ticks, and 0.026 s of processor time gives 100 us per
    // tick.
    if (measuredTicks > 0) {
        outcome.cpuUsPerTick = cpuSeconds * 1e6 / static_cast<double>(measuredTicks);
        outcome.wallUsPerTick = wallSeconds * 1e6 / static_cast<double>(measuredTicks);
    }
    return outcome;
}

// Done once the settings are read, no transfer is marked busy, and the engine is back at its Poll
// step.
bool readFinished(EngineRig& rig) {
    const ConnectionState& c = rig.state.connection;
    return c.settingsRead && !c.transferBusy && rig.engine.step() == TransferStep::Poll;
}

void connectCurrent(EngineRig& rig) {
    rig.attachCurrentController();
    rig.connectAndRead();
}

// Waits, unmeasured, until the first read from the first-generation controller has finished, so
// the measured scenarios start on a connected link.
void connectV1(EngineRig& rig) {
    rig.attachV1Controller(10, 12);
    rig.runUntil([&] { return readFinished(rig); });
}

// A record image of `records` records of `recordSize` bytes each, length fields included, as
// ".xup" text.
std::string recordImageText(std::size_t records, std::size_t recordSize) {
    // The output is uppercase hexadecimal, two characters per byte, high nibble first.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // recordSize includes the two-byte length field, so each record carries recordSize - 2 payload
    // bytes. With 256 that is 254, written as the big-endian length "00FE" followed by 508
    // characters of payload.
    const std::size_t payload = recordSize - 2;
    for (std::size_t r = 0; r < records; ++r) {
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(payload >> 8),
                                       static_cast<std::uint8_t>(payload & 0xFF)};
        for (std::uint8_t byte : bytes) {
            text.push_back(kDigits[byte >> 4]);
            text.push_back(kDigits[byte & 0x0F]);
        }
        for (std::size_t i = 0; i < payload; ++i) {
            // The payload byte is r * 31 + i cut to eight bits, so record 1 starts with 0x1F and
            // record 9 starts with 279 mod 256 = 0x17.
            const auto byte = static_cast<std::uint8_t>(r * 31 + i);
            text.push_back(kDigits[byte >> 4]);
            text.push_back(kDigits[byte & 0x0F]);
        }
    }
    return text;
}

} // namespace
} // namespace tunerhub

int main() {
    using namespace tunerhub;
    constexpr std::uint64_t kReconnect = kReconnectPeriodMs;
    constexpr std::uint64_t kTick = kTransferPeriodMs;
    constexpr std::uint64_t kRecordTick = kRecordPeriodMs;
    constexpr std::uint64_t kHandshakeTick = kRecordHandshakePeriodMs;

    constexpr std::size_t kRecords = 128;
    constexpr std::size_t kRecordSize = 256; // 128 records of 256 bytes: a 32 KiB image
    // The file goes to the system temp folder under a name that carries the start time in seconds;
    // it is removed before main returns.
    const std::filesystem::path imageFile = std::filesystem::temp_directory_path() /
                                            ("tunerhub-bench-" + std::to_string(std::time(nullptr)) + ".xup");
    // The temporary stream is destroyed at the end of this statement, so the text is flushed and
    // the file closed before any scenario loads it.
    std::ofstream(imageFile, std::ios::binary) << recordImageText(kRecords, kRecordSize);

    const std::vector<Scenario> scenarios{
        {"connect and read, current controller", [](EngineRig& rig) { rig.attachCurrentController(); },
         [](EngineRig&) {}, readFinished,
         // reconnect tick; adaptor version, poll answer, controller version, settings block, the
         // tick that asks for the first curve; per curve its block and the quiet tick that takes it
         1 + 5 + 3 * 2, kReconnect + (5 + 3 * 2) * kTick,
         "reconnect tick at 200 ms; adaptor version, poll answer, version, settings, first curve request; "
         "3 curves x (block + quiet tick); 100 ms each"},
        {"full send, current controller", connectCurrent,
         [](EngineRig& rig) {
             // readFinished needs transferBusy to be false, so after this the done test cannot
             // hold until the flag is cleared again.
             rig.state.connection.transferBusy = true;
             rig.engine.sendSettings(rig.state.settings, rig.state.curves());
         },
         readFinished,
         // first pair, frame; per curve write command + 3 pieces (the last piece tick also
         // carries the next reply); the closing reply
         2 + 3 * 4, (2 + 3 * 4) * kTick, "pair + frame + 3 curves x (write command + 3 pieces), 100 ms each"},
        {"V1 read (Read Settings), subtype 10", connectV1, [](EngineRig& rig) { rig.engine.read(); },
         [](EngineRig& rig) { return rig.engine.step() == TransferStep::Poll; }, 1, kTick,
         "one reply, one tick"},
        {"V1 send, subtype 10 (10 pairs)", connectV1,
         [](EngineRig& rig) { rig.engine.sendV1Settings(rig.state.v1); },
         [](EngineRig& rig) { return rig.engine.step() == TransferStep::Poll; }, 10,
         10 * kTick + TransferEngine::kV1SendCloseWaitMs,
         "10 acknowledged pairs, 100 ms each, + 100 ms closing wait"},
        {"record update, 32 KiB image (128 records)", connectCurrent,
         [&imageFile](EngineRig& rig) {
             // Loading and checking the image happens inside start, so the file parsing is counted
             // in the measured time. When the check yields no image, no update is started.
             const CheckedFirmware checked = loadCheckedFirmware(FirmwareKind::Xup, imageFile);
             if (checked.image)
                 rig.engine.updateFirmware(Operation::UpdateController, *checked.image);
         },
         [](EngineRig& rig) { return rig.state.connection.linkType == LinkType::None; }, 2 + 2 * kRecords + 1,
         2 * kHandshakeTick + (2 * kRecords + 1) * kRecordTick + TransferEngine::kAdaptorCloseWaitMs,
         "2 handshake ticks (200 ms) + 128 x (record + answer) + final tick at 120 ms + 1 s wait"},
    };

    // The header widths match the row format below, so the columns line up.
    std::printf("%-44s %6s %6s %9s %9s %12s %12s\n", "scenario", "ticks", "min", "sim ms", "min ms",
                "cpu us/tick", "wall us/tick");
    bool allFinished = true;
    for (const Scenario& scenario : scenarios) {
        const Outcome outcome = run(scenario);
        // One scenario that did not finish on its first run makes the program exit with status 1.
        allFinished = allFinished && outcome.finished;
        std::printf("%-44s %6llu %6llu %9llu %9llu %12.2f %12.2f%s\n", scenario.name.c_str(),
                    static_cast<unsigned long long>(outcome.ticks),
                    static_cast<unsigned long long>(scenario.minTicks),
                    static_cast<unsigned long long>(outcome.simulatedMs),
                    static_cast<unsigned long long>(scenario.minMs), outcome.cpuUsPerTick,
                    outcome.wallUsPerTick, outcome.finished ? "" : "  (did not finish)");
    }
    std::printf("\nminimum: least ticks and device time the protocol allows (one reply per tick, the step "
                "periods, the fixed waits):\n");
    for (const Scenario& scenario : scenarios)
        std::printf("  %-44s %s\n", scenario.name.c_str(), scenario.derivation.c_str());
    std::printf("cpu/wall per tick: mean over %d runs; includes the HID layer, the simulated device and the "
                "call recorder.\n",
                kRuns);

    // The error_code overload keeps a failed removal from throwing, so the exit status depends
    // only on the scenarios.
    std::error_code ignored;
    std::filesystem::remove(imageFile, ignored);
    return allFinished ? 0 : 1;
}
