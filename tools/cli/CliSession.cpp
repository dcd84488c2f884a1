/*
 * Wraps the engine's Session for one command. The constructor sets the session up as the window
 * does, registers its state with the host so progress can be shown, starts it and tries the
 * adaptor at once. Each operation clears the host's ended results, makes one session call, and
 * runs the host's timers until a result for that operation arrives. connect and waitForAdaptor
 * share waitSaying, which waits quietly for a second, then says what is awaited, and stops early
 * when another program holds the adaptor. The free functions map a ConnectResult to the command's
 * exit code and message.
 */
#include "CliSession.h"

#include "CliAccessFix.h"
#include "CliExit.h"
#include "core/files/RunLogHistory.h"
#include "core/files/SettingsBackup.h"
#include "core/state/AppConstants.h"

#include <algorithm>
#include <cstdlib>

namespace tunerhub {

// An LCD box ends with the same exit code as a missing controller.
int connectExitCode(ConnectResult result) {
    switch (result) {
    case ConnectResult::NoAdaptor:
        return NoAdaptor;
    case ConnectResult::NoController:
    case ConnectResult::LcdBox:
        return NoController;
    case ConnectResult::AdaptorInUse:
        return AdaptorInUse;
    case ConnectResult::Ready:
        break;
    }
    return Done;
}

// Ready gives an empty text; only a connection that is not ready has a message.
std::string connectProblem(ConnectResult result, const std::string& holder) {
    switch (result) {
    case ConnectResult::NoAdaptor:
        return "no programming adaptor could be opened (see `tunerhub-cli list`)";
    case ConnectResult::NoController:
        return "the adaptor is connected but no controller answers; is it powered on?";
    case ConnectResult::LcdBox:
        return "an LCD programme box is connected, not a controller; only `flash --lcd FILE.xut` works with "
               "it";
    case ConnectResult::AdaptorInUse:
        return "the adaptor is in use by " + (holder.empty() ? std::string("another program") : holder) +
               ": one program at a time may talk to an adaptor, so nothing was sent; close that program "
               "and try again";
    case ConnectResult::Ready:
        break;
    }
    return {};
}

CliSession::CliSession(HidDeviceLibrary& library, CliHost& host, const std::string& adaptorPath)
    : m_host(host), m_session(library, host) {
    m_session.setAccessFix(cliAccessFix());
    // A refusal ends the command at once, with its own message and exit code.
    m_session.setAdaptorLock(&m_host.adaptorLock(), false);
    // The set-up history and the update backups go where the window keeps them.
    m_session.setBackupFolder(backupFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    // Reads from the command line keep their runs in the same history as the window's.
    m_session.keepRunLogIn(runLogFile(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    m_host.watch(m_session.state());
    m_session.start(adaptorPath);
    // Nothing is shown before the adaptor answers: no need to wait for the reconnect timer.
    m_session.tryAdaptorNow();
}

// Stops the session whichever way the command returns.
CliSession::~CliSession() {
    m_session.stop();
}

std::optional<OperationResult> CliSession::waitFor(Operation operation, int timeoutMs) {
    std::optional<OperationResult> ended;
    m_host.runUntil(
        [&] {
            // Every pass scans all results and keeps the last match. The callers clear the results
            // first, so only operations ended during this call count.
            for (const OperationResult& result : m_host.results())
                if (result.operation == operation)
                    ended = result;
            return ended.has_value();
        },
        timeoutMs);
    return ended;
}

bool CliSession::waitSaying(const std::function<bool()>& wanted, int timeoutMs) {
    // Another program holding the adaptor ends the wait at once: it may hold it for long.
    const auto done = [&] { return wanted() || m_session.adaptorHeldElsewhere().has_value(); };
    // The first phase lasts at most kSilentWaitMs. It can also end because the adaptor is held
    // elsewhere, and that case returns false.
    if (m_host.runUntil(done, std::min(timeoutMs, kSilentWaitMs)))
        return !m_session.adaptorHeldElsewhere();
    // A timeout no longer than the silent phase ends without any note; the caller works out the
    // reason from the state.
    if (timeoutMs <= kSilentWaitMs)
        return false;
    const ConnectionState& c = m_session.state().connection;
    // Seconds are rounded up: a timeout of 10000 gives (9000+999)/1000 = 9 s, and 2500 gives 2 s.
    const int left = (timeoutMs - kSilentWaitMs + 999) / 1000;
    // The note names what is missing. When the adaptor is open and the controller has answered,
    // nothing is said.
    if (c.linkType != LinkType::HidAdaptor || !c.adaptorState)
        m_host.note("waiting up to " + std::to_string(left) +
                    " s for the programming adaptor: is it plugged in, and may this user open it "
                    "(see `tunerhub-cli list`)?");
    else if (!c.escState)
        m_host.note("waiting up to " + std::to_string(left) +
                    " s for the controller to answer: is it connected to the adaptor and switched on?");
    // The second phase gets the rest of the time, so the whole wait stays about timeoutMs.
    return m_host.runUntil(done, timeoutMs - kSilentWaitMs) && !m_session.adaptorHeldElsewhere();
}

ConnectResult CliSession::connect(int timeoutMs) {
    const ConnectionState& c = m_session.state().connection;
    // Results from earlier operations are dropped so that an old Read cannot count as this
    // connection's.
    m_host.forgetResults();
    // The first poll answer starts the read; a read that fails is tried again on the next answer.
    // The LCD box answers the poll too, and is known at once.
    const bool read = waitSaying(
        [&] {
            for (const OperationResult& result : m_host.results())
                if (result.operation == Operation::Read && result.done)
                    return true;
            return c.lcdBoxAnswers;
        },
        timeoutMs);
    // The wait succeeded either through a finished read or because the LCD box answered, and
    // lcdBoxAnswers tells the two apart.
    if (read)
        return c.lcdBoxAnswers ? ConnectResult::LcdBox : ConnectResult::Ready;
    // The holder is checked first, so a held adaptor is reported as in use rather than as absent.
    if (m_session.adaptorHeldElsewhere())
        return ConnectResult::AdaptorInUse;
    if (c.linkType != LinkType::HidAdaptor || !c.adaptorState)
        return ConnectResult::NoAdaptor;
    return ConnectResult::NoController;
}

ConnectResult CliSession::waitForAdaptor(int timeoutMs) {
    const ConnectionState& c = m_session.state().connection;
    // Ready here needs only an open adaptor with its state; no controller has to answer.
    if (waitSaying([&] { return c.linkType == LinkType::HidAdaptor && c.adaptorState; }, timeoutMs))
        return ConnectResult::Ready;
    return m_session.adaptorHeldElsewhere() ? ConnectResult::AdaptorInUse : ConnectResult::NoAdaptor;
}

bool CliSession::enterLcdBoxMode() {
    // A controller that is there answers within this time; the box never does.
    const ConnectionState& c = m_session.state().connection;
    // Waits up to kControllerAnswerMs. A controller's answer returns false without entering box
    // mode; a box answer or a timeout goes on to enter it.
    if (m_host.runUntil([&] { return c.escState || c.lcdBoxAnswers; }, kControllerAnswerMs) && c.escState)
        return false;
    return m_session.enterLcdBoxMode();
}

std::optional<OperationResult> CliSession::send(const EscSettings& settings, const CurveSet& curves,
                                                int timeoutMs) {
    m_host.forgetResults();
    // The given settings and curves replace the edit before the send, so they are what gets sent.
    m_session.replaceEdit({settings, curves});
    m_session.send();
    return waitFor(Operation::Send, timeoutMs);
}

std::optional<OperationResult> CliSession::sendV1(const V1Settings& settings, int timeoutMs) {
    m_host.forgetResults();
    m_session.replaceV1Edit(settings);
    m_session.sendV1();
    return waitFor(Operation::SendV1, timeoutMs);
}

std::optional<OperationResult> CliSession::applyPreset(std::uint32_t profile, int timeoutMs) {
    m_host.forgetResults();
    m_session.applyPreset(profile);
    return waitFor(Operation::ApplyPreset, timeoutMs);
}

std::optional<OperationResult> CliSession::updateFirmware(const std::filesystem::path& path, bool backup,
                                                          int timeoutMs) {
    m_host.forgetResults();
    // The kind of update is picked from box mode before the update starts, and the wait then looks
    // only for a result of that kind.
    const Operation update =
        m_session.state().connection.lcdBoxMode ? Operation::UpdateLcdBox : Operation::UpdateController;
    m_session.update(path, backup);
    return waitFor(update, timeoutMs);
}

} // namespace tunerhub
