/*
 * Sends every clock call through the recording base and then to the shared ManualScheduler, so the
 * event log and the scheduled timers stay in step and time is the scheduler's. A message box is
 * captured with its opening time and then lets running timers fire for the configured time. Change
 * reports also keep the caption history, the first-generation status lines and the last progress
 * window.
 */
#include "support/ScheduledHost.h"

#include <algorithm>

namespace tunerhub {

void ScheduledHost::startTimer(TimerId id, int periodMs) {
    // Recording happens before scheduling, so the event is logged even if a tick fires later.
    RecordingHost::startTimer(id, periodMs);
    m_scheduler.start(id, periodMs);
}

void ScheduledHost::stopTimer(TimerId id) {
    RecordingHost::stopTimer(id);
    m_scheduler.stop(id);
}

void ScheduledHost::sleepMs(int ms) {
    RecordingHost::sleepMs(ms);
    // Blocking moves time without firing timers; the base clock also moves, but nowMs reads the
    // scheduler.
    m_scheduler.block(static_cast<std::uint64_t>(ms));
}

void ScheduledHost::busyWaitMs(int ms) {
    RecordingHost::busyWaitMs(ms);
    m_scheduler.block(static_cast<std::uint64_t>(ms));
}

MessageAnswer ScheduledHost::messageBox(const Message& text, const Message& caption, MessageIcon icon,
                                        MessageButtons buttons) {
    // The opening time is read before the box's open time passes.
    m_boxes.push_back({english(text), english(caption), icon, buttons, m_scheduler.nowMs()});
    const MessageAnswer answer = RecordingHost::messageBox(text, caption, icon, buttons);
    // A modal box runs its own message loop: running timers tick until the user closes it.
    m_boxOpen = true;
    // The timers that come due fire while boxOpen() is true, so ticks can tell they run behind the
    // box; with 0 ms nothing fires.
    if (m_boxOpenMs > 0)
        m_scheduler.advance(m_boxOpenMs);
    m_boxOpen = false;
    return answer;
}

void ScheduledHost::changed(Changes what) {
    RecordingHost::changed(what);
    if (watched() == nullptr)
        return;
    if (what.has(Change::V1Status))
        m_v1Statuses.push_back(english(watched()->view.v1Status));
    if (!what.has(Change::Progress))
        return;
    const ViewState& view = watched()->view;
    const std::string caption = english(view.progressCaption);
    // Only consecutive repeats collapse: A, A, B is kept as A, B, while A, B, A stays three
    // entries.
    if (m_captions.empty() || caption != m_captions.back())
        m_captions.push_back(caption);
    m_progress.shown = view.progressShown;
    m_progress.caption = caption;
    m_progress.percent = view.progressPercent;
    // The highest value survives later drops, such as a reset to 0 after an update.
    m_progress.highestPercent = std::max(m_progress.highestPercent, view.progressPercent);
}

} // namespace tunerhub
