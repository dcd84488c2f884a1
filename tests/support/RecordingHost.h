#pragma once

#include "core/appstate/AppState.h"
#include "core/engine/EngineHost.h"

#include <optional>
#include <string>
#include <vector>

namespace tunerhub {

// An EngineHost, and the clock it gives, that writes down every call as a short event, e.g.
// "startTimer(106,100)", "messageBox(Import file error!|Import)", "finished(Send,done)", and each
// fact it is told as "told(Connection)"; progress is written as the calls that would show it,
// from the state watched. Message boxes are answered as configured. Its own clock moves only
// with the waits.
class RecordingHost : public EngineHost, public Clock {
public:
    const std::vector<std::string>& events() const { return m_events; }
    // Forgets the events so far; the progress window's changes count from its state now.
    void clearEvents();
    // How often `event` was recorded.
    int count(const std::string& event) const;

    // The state the changes are about.
    void watch(const AppState& state);

    void setMessageBoxAnswer(MessageAnswer answer) { m_messageBoxAnswer = answer; }
    // The operations that ended, in order.
    const std::vector<OperationResult>& results() const { return m_results; }
    // How often `operation` ended, and how its last end went.
    int endings(Operation operation) const;
    std::optional<OperationResult> lastResult(Operation operation) const;

    // EngineHost
    Clock& clock() override { return *this; }
    MessageAnswer messageBox(const Message& text, const Message& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    void changed(Changes what) override;
    // Recorded as "finished(Send,done)" or "finished(Read,NoUsableReply)"; a message is then shown
    // as the window shows it.
    void finished(const OperationResult& result) override;

    // Clock
    void setTick(Tick tick) override { m_tick = std::move(tick); }
    void startTimer(TimerId id, int periodMs) override;
    void stopTimer(TimerId id) override;
    void sleepMs(int ms) override;
    void busyWaitMs(int ms) override;
    std::uint64_t nowMs() const override { return m_nowMs; }

protected:
    void record(std::string event) { m_events.push_back(std::move(event)); }
    const AppState* watched() const { return m_state; }

private:
    void recordProgress();

    std::vector<std::string> m_events;
    const AppState* m_state = nullptr;
    MessageAnswer m_messageBoxAnswer = MessageAnswer::Ok;
    std::vector<OperationResult> m_results;
    Tick m_tick;
    ViewState m_shownProgress; // the progress window as last recorded
    std::uint64_t m_nowMs = 0;
};

} // namespace tunerhub
