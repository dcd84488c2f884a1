#pragma once

#include "core/appstate/AppState.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/device/HidLink.h"
#include "core/engine/EngineHost.h"
#include "core/engine/FirmwareRules.h"
#include "core/engine/RunLogKeeper.h"
#include "core/engine/TransferEngine.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace tunerhub {

// One per front end: the window, the command line, a test rig, the benchmark. It owns the
// program's state, the link to the adaptor and the engine, and wires them up as the program starts;
// the front end starts operations here and learns of their ends through its host.
class Session {
public:
    // Makes the parts; nothing of the host is used until start().
    Session(HidDeviceLibrary& library, EngineHost& host);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The program's start: the factory settings from the descriptor tables, straight curves, the
    // start-up connection state, the adaptor at `adaptorPath` (or the one listed now), and the
    // reconnect timer running on the host's clock.
    void start(const std::string& adaptorPath = {});
    // The end: no timer runs or ticks any more and the adaptor is closed.
    void stop();

    // The user says an LCD programme box is behind the adaptor. Taken only while the adaptor
    // answers and no controller does; false otherwise.
    bool enterLcdBoxMode();

    // What a timer firing runs.
    void onTimer(TimerId id) { m_engine.onTimer(id); }

    AppState& state() { return m_state; }
    const AppState& state() const { return m_state; }
    // What the controller holds: the last completed read or send.
    const ControllerCopy& controller() const { return m_state.controller; }
    HidLink& link() { return m_link; }
    TransferEngine& engine() { return m_engine; }
    // Device notifications go here.
    DeviceChangeHandler& deviceChanges() { return m_engine.deviceChanges(); }

    // The operations; each ends exactly once in the host's finished().
    void read() { m_engine.read(); }
    void send(const EscSettings& settings, const CurveSet& curves, Operation operation = Operation::Send) {
        m_engine.sendSettings(settings, curves, operation);
    }
    void sendV1(const V1Settings& settings) { m_engine.sendV1Settings(settings); }
    void applyPreset(std::uint32_t profile) { m_engine.applyPreset(profile); }
    void resetToDefaults();
    void updateController(const FirmwareImage& image) {
        m_engine.updateFirmware(Operation::UpdateController, image);
    }
    void updateLcdBox(const FirmwareImage& image) { m_engine.updateFirmware(Operation::UpdateLcdBox, image); }

    // The run-log history: every completed read of a current controller adds its run, once
    // keepRunLogIn() has named the file (none is kept before, as in tests).
    void keepRunLogIn(const std::filesystem::path& file, RunLogKeeper::Now now = {}) {
        m_runLog.keepIn(file, std::move(now));
    }
    const RunLogKeeper& runLog() const { return m_runLog; }

private:
    // Between the engine and the front end's host: the session hears of an operation's end first.
    class EngineSide : public EngineHost {
    public:
        explicit EngineSide(Session& session) : m_session(session) {}
        Clock& clock() override { return m_session.m_host.clock(); }
        MessageAnswer messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                                 MessageButtons buttons) override {
            return m_session.m_host.messageBox(text, caption, icon, buttons);
        }
        void changed(Changes what) override { m_session.m_host.changed(what); }
        void finished(const OperationResult& result) override { m_session.operationEnded(result); }

    private:
        Session& m_session;
    };

    // Where the session learns that an operation ended, before the front end does: a completed
    // read keeps its run in the run-log history.
    void operationEnded(const OperationResult& result);

    EngineHost& m_host;
    EngineSide m_engineSide{*this};
    AppState m_state;
    HidLink m_link;
    TransferEngine m_engine{m_state, m_link, m_engineSide};
    RunLogKeeper m_runLog;
    bool m_started = false;
};

} // namespace tunerhub
