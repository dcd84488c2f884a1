#include "support/RecordingHost.h"

#include "core/engine/ResultMessage.h"

#include <algorithm>

namespace tunerhub {
namespace {

std::string call(const char* name, const std::string& arguments) {
    return std::string(name) + "(" + arguments + ")";
}

} // namespace

int RecordingHost::count(const std::string& event) const {
    return static_cast<int>(std::count(m_events.begin(), m_events.end(), event));
}

void RecordingHost::startTimer(TimerId id, int periodMs) {
    record(call("startTimer", std::to_string(static_cast<int>(id)) + "," + std::to_string(periodMs)));
}
void RecordingHost::stopTimer(TimerId id) {
    record(call("stopTimer", std::to_string(static_cast<int>(id))));
}
void RecordingHost::sleepMs(int ms) {
    record(call("sleepMs", std::to_string(ms)));
}
void RecordingHost::busyWaitMs(int ms) {
    record(call("busyWaitMs", std::to_string(ms)));
}

MessageAnswer RecordingHost::messageBox(const std::string& text, const std::string& caption, MessageIcon,
                                        MessageButtons) {
    record(call("messageBox", text + "|" + caption));
    return m_messageBoxAnswer;
}

void RecordingHost::beep() {
    record("beep");
}
void RecordingHost::progressSetCaption(const std::string& caption) {
    record(call("progressSetCaption", caption));
}
void RecordingHost::progressSetPercent(int percent) {
    record(call("progressSetPercent", std::to_string(percent)));
}
void RecordingHost::progressShow() {
    record("progressShow");
}
void RecordingHost::progressClose() {
    record("progressClose");
}
void RecordingHost::progressRepaint() {
    record("progressRepaint");
}

void RecordingHost::finished(const OperationResult& result) {
    m_results.push_back(result);
    record(call("finished", std::string(operationName(result.operation)) + "," +
                                (result.done ? "done" : failureReasonName(result.reason))));
    if (const std::optional<ResultMessage> message = resultMessage(result))
        messageBox(message->text, message->caption, message->icon, MessageButtons::Ok);
}

int RecordingHost::endings(Operation operation) const {
    return static_cast<int>(std::count_if(m_results.begin(), m_results.end(), [&](const OperationResult& r) {
        return r.operation == operation;
    }));
}

std::optional<OperationResult> RecordingHost::lastResult(Operation operation) const {
    for (auto result = m_results.rbegin(); result != m_results.rend(); ++result)
        if (result->operation == operation)
            return *result;
    return std::nullopt;
}

void RecordingHost::updatePageView(std::uint32_t page) {
    record(call("updatePageView", std::to_string(page)));
}
void RecordingHost::reloadSkin() {
    record("reloadSkin");
}
void RecordingHost::showIndicators(bool show) {
    record(call("showIndicators", show ? "true" : "false"));
}
void RecordingHost::repaintLamp(Lamp lamp) {
    record(call("repaintLamp", lamp == Lamp::Esc ? "esc" : "usb"));
}
void RecordingHost::repaintWindow() {
    record("repaintWindow");
}
void RecordingHost::refreshControls() {
    record("refreshControls");
}
void RecordingHost::repaintCommandButton(std::uint32_t command) {
    record(call("repaintCommandButton", std::to_string(command)));
}
void RecordingHost::showSettingsOnPages(bool includeDataPage) {
    record(includeDataPage ? "showSettingsOnPages(data)" : "showSettingsOnPages");
}
void RecordingHost::setSoftwareText(const std::string& text) {
    record(call("setSoftwareText", text));
}
void RecordingHost::enableSoftwareBox() {
    record("enableSoftwareBox");
}
void RecordingHost::showV1Screen() {
    record("showV1Screen");
}
void RecordingHost::hideV1Screens() {
    record("hideV1Screens");
}
void RecordingHost::showV1Settings() {
    record("showV1Settings");
}
void RecordingHost::setV1Status(const std::string& text) {
    record(call("setV1Status", text));
}

} // namespace tunerhub
