#pragma once

#include "core/engine/EngineHost.h"

#include <optional>
#include <string>
#include <vector>

namespace tunerhub {

// An EngineHost that writes down every call as a short event, e.g. "beep",
// "startTimer(106,100)", "showSettingsOnPages(data)", "messageBox(Import file error!|Import)",
// "finished(Send,done)", and answers message boxes as configured.
class RecordingHost : public EngineHost {
public:
    const std::vector<std::string>& events() const { return m_events; }
    void clearEvents() { m_events.clear(); }
    // How often `event` was recorded.
    int count(const std::string& event) const;

    void setMessageBoxAnswer(MessageAnswer answer) { m_messageBoxAnswer = answer; }
    // The operations that ended, in order.
    const std::vector<OperationResult>& results() const { return m_results; }
    // How often `operation` ended, and how its last end went.
    int endings(Operation operation) const;
    std::optional<OperationResult> lastResult(Operation operation) const;

    void startTimer(TimerId id, int periodMs) override;
    void stopTimer(TimerId id) override;
    void sleepMs(int ms) override;
    void busyWaitMs(int ms) override;
    MessageAnswer messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    void beep() override;
    void progressSetCaption(const std::string& caption) override;
    void progressSetPercent(int percent) override;
    void progressShow() override;
    void progressClose() override;
    void progressRepaint() override;
    // Recorded as "finished(Send,done)" or "finished(Read,NoUsableReply)"; a message is then shown
    // as the window shows it.
    void finished(const OperationResult& result) override;
    void updatePageView(std::uint32_t page) override;
    void reloadSkin() override;
    void showIndicators(bool show) override;
    void repaintLamp(Lamp lamp) override;
    void repaintWindow() override;
    void refreshControls() override;
    void repaintCommandButton(std::uint32_t command) override;
    void showSettingsOnPages(bool includeDataPage) override;
    void setSoftwareText(const std::string& text) override;
    void enableSoftwareBox() override;
    void showV1Screen() override;
    void hideV1Screens() override;
    void showV1Settings() override;
    void setV1Status(const std::string& text) override;

protected:
    void record(std::string event) { m_events.push_back(std::move(event)); }

private:
    std::vector<std::string> m_events;
    MessageAnswer m_messageBoxAnswer = MessageAnswer::Ok;
    std::vector<OperationResult> m_results;
};

} // namespace tunerhub
