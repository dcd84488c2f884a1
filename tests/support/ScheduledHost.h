#pragma once

#include "support/ManualScheduler.h"
#include "support/RecordingHost.h"

#include <string>
#include <vector>

namespace tunerhub {

// A RecordingHost whose timers and waits run on a ManualScheduler, and which keeps what the user
// would see of the message boxes and the progress window.
class ScheduledHost : public RecordingHost {
public:
    struct Box {
        std::string text;
        std::string caption;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
        std::uint64_t openedMs = 0;
    };

    struct ProgressWindow {
        bool shown = false;
        std::string caption;
        int percent = 0;
        int highestPercent = 0;
    };

    explicit ScheduledHost(ManualScheduler& scheduler) : m_scheduler(scheduler) {}

    // How long the user takes to close a message box; timers that run keep ticking meanwhile.
    void setBoxOpenMs(std::uint64_t ms) { m_boxOpenMs = ms; }

    const std::vector<Box>& boxes() const { return m_boxes; }
    // A message box is open: the ticks that run now run behind it.
    bool boxOpen() const { return m_boxOpen; }
    const ProgressWindow& progress() const { return m_progress; }
    // Every caption the progress window had, in order.
    const std::vector<std::string>& progressCaptions() const { return m_captions; }
    // Every text the first-generation controller's status line was given, in order.
    const std::vector<std::string>& v1Statuses() const { return m_v1Statuses; }

    // The tick the session sets runs when the test's scheduler fires and calls tick().
    void setTick(Tick tick) override { m_tick = std::move(tick); }
    void tick(TimerId id) {
        if (m_tick)
            m_tick(id);
    }
    void startTimer(TimerId id, int periodMs) override;
    void stopTimer(TimerId id) override;
    void sleepMs(int ms) override;
    void busyWaitMs(int ms) override;
    std::uint64_t nowMs() const override { return m_scheduler.nowMs(); }
    MessageAnswer messageBox(const Message& text, const Message& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    void changed(Changes what) override;

private:
    ManualScheduler& m_scheduler;
    Tick m_tick;
    std::uint64_t m_boxOpenMs = 0;
    bool m_boxOpen = false;
    std::vector<Box> m_boxes;
    ProgressWindow m_progress;
    std::vector<std::string> m_captions;
    std::vector<std::string> m_v1Statuses;
};

} // namespace tunerhub
