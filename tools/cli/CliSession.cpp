#include "CliSession.h"

#include "CliAccessFix.h"
#include "CliExit.h"
#include "core/files/RunLogHistory.h"
#include "core/state/AppConstants.h"

#include <algorithm>
#include <cstdlib>

namespace tunerhub {

int connectExitCode(ConnectResult result) {
    switch (result) {
    case ConnectResult::NoAdaptor:
        return NoAdaptor;
    case ConnectResult::NoController:
    case ConnectResult::LcdBox:
        return NoController;
    case ConnectResult::Ready:
        break;
    }
    return Done;
}

std::string connectProblem(ConnectResult result) {
    switch (result) {
    case ConnectResult::NoAdaptor:
        return "no programming adaptor could be opened (see `tunerhub-cli list`)";
    case ConnectResult::NoController:
        return "the adaptor is connected but no controller answers; is it powered on?";
    case ConnectResult::LcdBox:
        return "an LCD programme box is connected, not a controller; only `flash --lcd` works with it";
    case ConnectResult::Ready:
        break;
    }
    return {};
}

CliSession::CliSession(HidDeviceLibrary& library, CliHost& host, const std::string& adaptorPath)
    : m_host(host), m_session(library, host) {
    m_session.link().setAccessFix(cliAccessFix());
    // Reads from the command line keep their runs in the same history as the window's.
    m_session.keepRunLogIn(runLogFile(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    m_host.watch(m_session.state());
    m_session.start(adaptorPath);
}

CliSession::~CliSession() {
    m_session.stop();
}

void CliSession::startBetweenTicks() {
    m_host.forgetResults();
    // An operation starts by dropping what the adaptor holds. The replies to the last tick's
    // command come in within this time, as when a user clicks between two ticks; started at once
    // after a tick, the operation would take such a late reply for the answer to its own first
    // command.
    m_host.sleepMs(kBetweenTicksMs);
}

std::optional<OperationResult> CliSession::waitFor(Operation operation, int timeoutMs) {
    std::optional<OperationResult> ended;
    m_host.runUntil(
        [&] {
            for (const OperationResult& result : m_host.results())
                if (result.operation == operation)
                    ended = result;
            return ended.has_value();
        },
        timeoutMs);
    return ended;
}

bool CliSession::waitSaying(const std::function<bool()>& done, int timeoutMs) {
    if (m_host.runUntil(done, std::min(timeoutMs, kSilentWaitMs)))
        return true;
    if (timeoutMs <= kSilentWaitMs)
        return false;
    const ConnectionState& c = m_session.state().connection;
    const int left = (timeoutMs - kSilentWaitMs + 999) / 1000;
    if (c.linkType != LinkType::HidAdaptor || !c.adaptorState)
        m_host.note("waiting up to " + std::to_string(left) +
                    " s for the programming adaptor: is it plugged in, and may this user open it "
                    "(see `tunerhub-cli list`)?");
    else if (!c.escState)
        m_host.note("waiting up to " + std::to_string(left) +
                    " s for the controller to answer: is it connected to the adaptor and switched on?");
    return m_host.runUntil(done, timeoutMs - kSilentWaitMs);
}

ConnectResult CliSession::connect(int timeoutMs) {
    const ConnectionState& c = m_session.state().connection;
    m_host.forgetResults();
    // The first poll answer starts the read; a read that fails is tried again on the next answer.
    const bool read = waitSaying(
        [&] {
            for (const OperationResult& result : m_host.results())
                if (result.operation == Operation::Read && result.done)
                    return true;
            return false;
        },
        timeoutMs);
    if (read)
        return ConnectResult::Ready;
    if (c.linkType != LinkType::HidAdaptor || !c.adaptorState)
        return ConnectResult::NoAdaptor;
    return ConnectResult::NoController;
}

bool CliSession::waitForAdaptor(int timeoutMs) {
    const ConnectionState& c = m_session.state().connection;
    return waitSaying([&] { return c.linkType == LinkType::HidAdaptor && c.adaptorState; }, timeoutMs);
}

bool CliSession::enterLcdBoxMode() {
    // A controller that is there answers within this time; the box never does.
    const ConnectionState& c = m_session.state().connection;
    if (m_host.runUntil([&] { return c.escState; }, kControllerAnswerMs))
        return false;
    return m_session.enterLcdBoxMode();
}

std::optional<OperationResult> CliSession::send(const EscSettings& settings, const CurveSet& curves,
                                                int timeoutMs) {
    startBetweenTicks();
    m_session.send(settings, curves);
    return waitFor(Operation::Send, timeoutMs);
}

std::optional<OperationResult> CliSession::sendV1(const V1Settings& settings, int timeoutMs) {
    startBetweenTicks();
    m_session.sendV1(settings);
    return waitFor(Operation::SendV1, timeoutMs);
}

std::optional<OperationResult> CliSession::applyPreset(std::uint32_t profile, int timeoutMs) {
    startBetweenTicks();
    m_session.applyPreset(profile);
    return waitFor(Operation::ApplyPreset, timeoutMs);
}

std::optional<OperationResult> CliSession::updateFirmware(Operation update, const FirmwareImage& image,
                                                          int timeoutMs) {
    startBetweenTicks();
    m_session.engine().updateFirmware(update, image);
    return waitFor(update, timeoutMs);
}

} // namespace tunerhub
