/*
 * Runs the transfer side on a manual clock. The constructor routes each scheduler tick to the
 * host, a progress watcher and an optional hook, and startUp then plugs the simulated bus and
 * starts the session. Devices attach to the simulated adaptor, the run helpers drive the scheduler
 * until a condition holds, and the report accessors read the adaptor's log of written reports.
 */
#include "support/EngineRig.h"

#include "core/model/SettingsModel.h"
#include "core/state/AppConstants.h"

#include <algorithm>

namespace tunerhub {

EngineRig::EngineRig() {
    // The session's tick, watched after each timer.
    scheduler.setTick([this](TimerId id) {
        host.tick(id);
        m_highestProgress = std::max(m_highestProgress, state.connection.progressPosition);
        if (m_afterTick)
            m_afterTick(id);
    });
    library.addTransport(bus);
    host.watch(state);
    session.setBackupFolder(backups.path());
}

void EngineRig::startUp() {
    // The adaptor is plugged before the session starts, so the session starts with the adaptor
    // present.
    bus.plug();
    session.start();
}

SimCurrentController& EngineRig::attachCurrentController() {
    return attach(std::make_unique<SimCurrentController>());
}

SimV1Controller& EngineRig::attachV1Controller(std::uint32_t subtype, std::size_t replyLength) {
    return attach(std::make_unique<SimV1Controller>(subtype, replyLength));
}

SimLcdBox& EngineRig::attachLcdBox() {
    return attach(std::make_unique<SimLcdBox>());
}

bool EngineRig::runUntil(const std::function<bool()>& done, std::uint64_t limitMs) {
    return scheduler.runUntil(done, limitMs);
}

bool EngineRig::connectAndRead(std::uint64_t limitMs) {
    return runUntil(
        [this] {
            const ConnectionState& c = state.connection;
            // The first read counts as ended only once the engine is also back to polling, not
            // just when settingsRead is set.
            return c.escState && c.settingsRead && !c.transferBusy && engine.step() == TransferStep::Poll;
        },
        limitMs);
}

void EngineRig::nextTransferTick() {
    const std::uint64_t before = transferTicks();
    // Waits for the transfer tick count to rise by at least one. It gives up without a signal
    // after 60 s of clock time.
    scheduler.runUntil([&] { return transferTicks() > before; }, 60000);
}

std::vector<Bytes> EngineRig::reports() const {
    return reportsSince(0);
}

std::vector<Bytes> EngineRig::reportsSince(std::size_t index) const {
    // An index at or past the log's end gives an empty result.
    const auto& log = bus.adaptor().log().reports;
    std::vector<Bytes> result;
    for (std::size_t i = index; i < log.size(); ++i)
        result.push_back(log[i].bytes);
    return result;
}

std::vector<std::uint64_t> EngineRig::reportTimes() const {
    std::vector<std::uint64_t> times;
    for (const auto& entry : bus.adaptor().log().reports)
        times.push_back(entry.timeMs);
    return times;
}

Bytes EngineRig::lastReport() const {
    const auto& log = bus.adaptor().log().reports;
    // Gives empty bytes when nothing has been written.
    return log.empty() ? Bytes{} : log.back().bytes;
}

} // namespace tunerhub
