/*
 * Records each host and clock call as a short "name(arguments)" string in call order, so tests can
 * compare sequences. Progress changes are diffed against a snapshot of the watched view taken at
 * watch() or clearEvents(), and they turn into the window calls that would produce them. Ended
 * operations are kept for lookup, and their result message goes through the virtual messageBox, so
 * a subclass sees it too. Time moves only by sleeps and busy waits.
 */
#include "support/RecordingHost.h"

#include "core/engine/ResultMessage.h"

#include <algorithm>
#include <utility>

namespace tunerhub {
namespace {

std::string call(const char* name, const std::string& arguments) {
    return std::string(name) + "(" + arguments + ")";
}

} // namespace

// Counts whole-string matches only, so "told(Edit)" does not match "told(EditX)".
int RecordingHost::count(const std::string& event) const {
    return static_cast<int>(std::count(m_events.begin(), m_events.end(), event));
}

void RecordingHost::clearEvents() {
    m_events.clear();
    // Re-snapshots the view so the next progress diff starts from now, not from what was shown
    // before.
    if (m_state)
        m_shownProgress = m_state->view;
}

void RecordingHost::watch(const AppState& state) {
    // Only a pointer is kept: the state must outlive every later change report.
    m_state = &state;
    m_shownProgress = state.view;
}

void RecordingHost::startTimer(TimerId id, int periodMs) {
    // The timer is written by its integer value, as in "startTimer(106,100)".
    record(call("startTimer", std::to_string(static_cast<int>(id)) + "," + std::to_string(periodMs)));
}
void RecordingHost::stopTimer(TimerId id) {
    record(call("stopTimer", std::to_string(static_cast<int>(id))));
}
void RecordingHost::sleepMs(int ms) {
    record(call("sleepMs", std::to_string(ms)));
    // Both waits move the clock by the same amount; they are recorded under different names so
    // tests can tell them apart.
    m_nowMs += static_cast<std::uint64_t>(ms);
}
void RecordingHost::busyWaitMs(int ms) {
    record(call("busyWaitMs", std::to_string(ms)));
    m_nowMs += static_cast<std::uint64_t>(ms);
}

MessageAnswer RecordingHost::messageBox(const Message& text, const Message& caption, MessageIcon,
                                        MessageButtons) {
    // The icon and buttons are not recorded; the answer is the configured one, Ok by default.
    record(call("messageBox", english(text) + "|" + english(caption)));
    return m_messageBoxAnswer;
}

void RecordingHost::changed(Changes what) {
    // Each fact by its name, in the order the enum lists them.
    static constexpr std::pair<Change, const char*> kNames[] = {
        {Change::Connection, "Connection"},
        {Change::Operation, "Operation"},
        {Change::Progress, "Progress"},
        {Change::SetUp, "SetUp"},
        {Change::RunLog, "RunLog"},
        {Change::Edit, "Edit"},
        {Change::ControllerCopy, "ControllerCopy"},
        {Change::ControllerVersion, "ControllerVersion"},
        {Change::V1Values, "V1Values"},
        {Change::V1Status, "V1Status"},
        {Change::Outcome, "Outcome"},
        {Change::RunHistory, "RunHistory"},
    };
    // Progress is expanded into window calls instead of "told(Progress)"; each other set bit
    // becomes one "told" event.
    for (const auto& [change, name] : kNames) {
        if (!what.has(change))
            continue;
        if (change == Change::Progress)
            recordProgress();
        else
            record(call("told", name));
    }
}

// The progress window's changes as the calls that would make them: a new caption or percentage,
// showing, closing; "progressRepaint" when nothing of it changed.
void RecordingHost::recordProgress() {
    if (!m_state) {
        // Without a watched state no diff is possible, so a placeholder is recorded.
        record("progress(?)");
        return;
    }
    const ViewState& now = m_state->view;
    bool any = false;
    // The order is caption, then percent, then show or close. A window opening with a new caption
    // at an unchanged percent records progressSetCaption(...) then progressShow.
    if (now.progressCaption != m_shownProgress.progressCaption) {
        record(call("progressSetCaption", english(now.progressCaption)));
        any = true;
    }
    if (now.progressPercent != m_shownProgress.progressPercent) {
        record(call("progressSetPercent", std::to_string(now.progressPercent)));
        any = true;
    }
    if (now.progressShown != m_shownProgress.progressShown) {
        record(now.progressShown ? "progressShow" : "progressClose");
        any = true;
    }
    if (!any)
        record("progressRepaint");
    // The snapshot moves on so each change is reported once.
    m_shownProgress = now;
}

void RecordingHost::finished(const OperationResult& result) {
    m_results.push_back(result);
    record(call("finished", std::string(operationName(result.operation)) + "," +
                                (result.done ? "done" : failureReasonName(result.reason))));
    // The virtual call dispatches to an override, so a scheduled host also opens its box and lets
    // time pass.
    if (const std::optional<ResultMessage> message = resultMessage(result))
        messageBox(message->text, message->caption, message->icon, MessageButtons::Ok);
}

int RecordingHost::endings(Operation operation) const {
    return static_cast<int>(std::count_if(m_results.begin(), m_results.end(), [&](const OperationResult& r) {
        return r.operation == operation;
    }));
}

std::optional<OperationResult> RecordingHost::lastResult(Operation operation) const {
    // Searches from the end, so the latest ending of that operation wins.
    for (auto result = m_results.rbegin(); result != m_results.rend(); ++result)
        if (result->operation == operation)
            return *result;
    return std::nullopt;
}

} // namespace tunerhub
