#pragma once

#include "CliHost.h"
#include "core/appstate/AppState.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/engine/Session.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tunerhub {

// What connecting found.
enum class ConnectResult { Ready, NoAdaptor, NoController, LcdBox, AdaptorInUse };

// The exit code and the message of a connection that is not ready; `holder` names the program that
// holds the adaptor (AdaptorInUse).
int connectExitCode(ConnectResult result);
std::string connectProblem(ConnectResult result, const std::string& holder = {});

// One connection to the adaptor as the window makes it: the program's start-up state, the
// reconnect timer, the session reading the controller. The device library outlives sessions, so a
// second session on it reads the controller afresh (the read-back after a send). Each command is
// one call of the session, run until it ends.
class CliSession {
public:
    // A controller that is there answers the poll well within this time.
    static constexpr int kControllerAnswerMs = 1500;

    CliSession(HidDeviceLibrary& library, CliHost& host, const std::string& adaptorPath);
    ~CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // Waits until the controller's settings (and curves) are read, or the time is up.
    ConnectResult connect(int timeoutMs);
    // The operations, each run until it ends; nothing when the time ran out first. A send makes
    // the set-up wanted the edit and sends it, keeping the set-up history as the window does.
    std::optional<OperationResult> send(const EscSettings& settings, const CurveSet& curves, int timeoutMs);
    std::optional<OperationResult> sendV1(const V1Settings& settings, int timeoutMs);
    std::optional<OperationResult> applyPreset(std::uint32_t profile, int timeoutMs);
    // The update from the image at `path`: checked as the device takes it, the settings saved
    // first unless `backup` is false.
    std::optional<OperationResult> updateFirmware(const std::filesystem::path& path, bool backup,
                                                  int timeoutMs);
    // Waits until the adaptor is open and has sent its version; AdaptorInUse when another program
    // holds it, NoAdaptor when the time ran out.
    ConnectResult waitForAdaptor(int timeoutMs);
    // Who holds the adaptor, when another program did as this one tried to open it.
    std::string adaptorHolder() { return m_session.adaptorHeldElsewhere().value_or(std::string()); }
    // With the adaptor open and no controller answering for a while, takes what is behind it for
    // an LCD programme box; false when a controller answers.
    bool enterLcdBoxMode();

    const AppState& state() const { return m_session.state(); }
    const std::string& adaptorPath() const { return m_session.adaptorPath(); }

private:
    // After this long without an adaptor or a controller, the user is told what is awaited.
    static constexpr int kSilentWaitMs = 1000;

    // Runs the timers until `operation` has ended; what ended before the call does not count.
    std::optional<OperationResult> waitFor(Operation operation, int timeoutMs);
    // Runs the timers until `done` holds or `timeoutMs` passed; says after a second what is
    // awaited when it is the adaptor or a controller's first answer.
    bool waitSaying(const std::function<bool()>& wanted, int timeoutMs);

    CliHost& m_host;
    Session m_session;
};

} // namespace tunerhub
