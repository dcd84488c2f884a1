#include "support/ScheduledHost.h"

#include <algorithm>

namespace tunerhub {

void ScheduledHost::startTimer(TimerId id, int periodMs) {
    RecordingHost::startTimer(id, periodMs);
    m_scheduler.start(id, periodMs);
}

void ScheduledHost::stopTimer(TimerId id) {
    RecordingHost::stopTimer(id);
    m_scheduler.stop(id);
}

void ScheduledHost::sleepMs(int ms) {
    RecordingHost::sleepMs(ms);
    m_scheduler.block(static_cast<std::uint64_t>(ms));
}

void ScheduledHost::busyWaitMs(int ms) {
    RecordingHost::busyWaitMs(ms);
    m_scheduler.block(static_cast<std::uint64_t>(ms));
}

MessageAnswer ScheduledHost::messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                                        MessageButtons buttons) {
    m_boxes.push_back({text, caption, icon, buttons, m_scheduler.nowMs()});
    const MessageAnswer answer = RecordingHost::messageBox(text, caption, icon, buttons);
    // A modal box runs its own message loop: running timers tick until the user closes it.
    m_boxOpen = true;
    if (m_boxOpenMs > 0)
        m_scheduler.advance(m_boxOpenMs);
    m_boxOpen = false;
    return answer;
}

void ScheduledHost::progressSetCaption(const std::string& caption) {
    RecordingHost::progressSetCaption(caption);
    m_progress.caption = caption;
    m_captions.push_back(caption);
}

void ScheduledHost::progressSetPercent(int percent) {
    RecordingHost::progressSetPercent(percent);
    m_progress.percent = percent;
    m_progress.highestPercent = std::max(m_progress.highestPercent, percent);
}

void ScheduledHost::progressShow() {
    RecordingHost::progressShow();
    m_progress.shown = true;
}

void ScheduledHost::progressClose() {
    RecordingHost::progressClose();
    m_progress.shown = false;
}

} // namespace tunerhub
