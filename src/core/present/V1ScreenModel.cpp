#include "core/present/V1ScreenModel.h"

#include "core/engine/TransferEngine.h"
#include "core/engine/ViewChanges.h"
#include "core/model/V1OptionTable.h"
#include "core/present/ViewRules.h"
#include "core/state/AppConstants.h"
#include "core/wire/V1Frame.h"

namespace tunerhub {

V1ScreenModel::V1ScreenModel(AppState& state, TransferEngine& engine, EngineHost& host,
                             UnopenedSerialPort& serial, V1ScreenView& view)
    : m_state(state), m_engine(engine), m_host(host), m_serial(serial), m_view(view) {}

void V1ScreenModel::enterStartUp(AppState& state, EngineHost& host) {
    state.v1.v1Subtype = 10;
    host.changed(Change::Attention);
}

void V1ScreenModel::showStartDefaults() {
    m_view.setBecShown(false);
    m_shown = v1Defaults();
    pushToControls();
    setStatus(kStatusDefaultOk);
}

void V1ScreenModel::loadV1Defaults() {
    m_shown = v1Defaults();
    pushToControls();
    setStatus(kStatusDefaultOk);
    m_host.changed(Change::Attention);
}

void V1ScreenModel::showV1Settings() {
    m_shown = m_state.v1;
    // Only the two known subtypes decide; anything else leaves the BEC setting as it was.
    const std::uint32_t subtype = m_state.v1.v1Subtype;
    if (subtype == 10 || subtype == kV1SubtypeWithBec)
        m_view.setBecShown(subtype == kV1SubtypeWithBec);
    pushToControls();
    setStatus(kStatusReadOk);
    m_host.changed(Change::Attention);
}

void V1ScreenModel::collectV1Settings() {
    takeSelections();
    for (const V1FieldDescriptor& descriptor : v1Fields())
        m_state.v1.*(descriptor.field) = m_shown.*(descriptor.field);
    pushToControls();
}

void V1ScreenModel::v1SendDone() {
    setStatus(kStatusSendOk);
    m_host.changed(Change::Attention);
}

bool V1ScreenModel::v1IsBusy() const {
    return tunerhub::v1IsBusy(m_state.connection, m_state.pages);
}

void V1ScreenModel::readSettings() {
    if (v1IsBusy())
        return;
    pushToControls();
    ConnectionState& connection = m_state.connection;
    m_state.pages.curveEditorOpen = 0;
    connection.firstReadPending = true;
    connection.progressPosition = 0;
    if (connection.linkType == LinkType::HidAdaptor)
        m_engine.read();
    else
        // Nothing can be read without the adaptor; the window stays up until a later transfer ends.
        showProgressWithoutLink();
    setStatus(kStatusReading);
}

void V1ScreenModel::sendSettings() {
    if (v1IsBusy())
        return;
    takeSelections();
    startSending();
    setStatus(kStatusSending);
}

void V1ScreenModel::startSending() {
    ConnectionState& connection = m_state.connection;
    connection.progressPosition = 0;
    connection.sendStarted = true;
    connection.progressMaximum = kProgressMaximumIdle;
    if (connection.linkType == LinkType::HidAdaptor) {
        collectV1Settings();
        setStatus(kStatusSending);
        m_engine.sendV1Settings(m_state.v1);
        return;
    }
    showProgressWithoutLink();
    collectV1Settings();
    // The serial way would start with the frame's first pair, the running mode.
    const std::vector<std::uint8_t> frame = buildV1Frame(m_state.v1);
    m_serial.serialPairSend(frame[0], frame[1]);
}

void V1ScreenModel::dropUnsentChoices() {
    pushToControls();
}

void V1ScreenModel::setStatus(const std::string& text) {
    m_status = text;
    m_view.showStatus(text);
}

void V1ScreenModel::pushToControls() {
    m_view.showValues(m_shown);
}

void V1ScreenModel::takeSelections() {
    const V1Settings selected = m_view.selections();
    for (const V1FieldDescriptor& descriptor : v1Fields())
        m_shown.*(descriptor.field) = selected.*(descriptor.field);
}

void V1ScreenModel::showProgressWithoutLink() {
    ConnectionState& connection = m_state.connection;
    showProgress(m_state, m_host, false);
    connection.progressMaximum = kProgressMaximumIdle;
    connection.transferBusy = true;
    setProgressPercent(m_state, m_host,
                       static_cast<int>(connection.progressPosition * 100 / connection.progressMaximum));
    showProgress(m_state, m_host, true);
}

} // namespace tunerhub
