/*
 * Joins the first-generation screen's view to the session: each show call reads the values or the
 * status line from the session's state, choices go to chooseV1, and read and send requests are
 * dropped while v1IsBusy holds.
 */
#include "core/present/V1ScreenModel.h"

#include "core/present/ViewRules.h"

namespace tunerhub {

V1ScreenModel::V1ScreenModel(Session& session, V1ScreenView& view) : m_session(session), m_view(view) {}

void V1ScreenModel::showV1Settings() {
    const V1Settings& values = m_session.state().v1;
    const std::uint32_t subtype = values.v1Subtype;
    // Only subtype 10 and kV1SubtypeWithBec touch the BEC row, and only kV1SubtypeWithBec shows
    // it; any other subtype leaves the row as the last call set it.
    if (subtype == 10 || subtype == kV1SubtypeWithBec)
        m_view.setBecShown(subtype == kV1SubtypeWithBec);
    m_view.showValues(values);
}

void V1ScreenModel::showStatus() {
    m_view.showStatus(m_session.state().view.v1Status);
}

void V1ScreenModel::choose(std::uint32_t V1Settings::*field, std::uint32_t value) {
    // Choosing the value the edit already holds makes no session call.
    if (m_session.state().v1.*field != value)
        m_session.chooseV1(field, value);
}

bool V1ScreenModel::v1IsBusy() const {
    return tunerhub::v1IsBusy(m_session.state().connection, m_session.state().pages);
}

void V1ScreenModel::readSettings() {
    // A request made while busy is dropped, not queued.
    if (!v1IsBusy())
        m_session.read();
}

void V1ScreenModel::sendSettings() {
    if (!v1IsBusy())
        m_session.sendV1();
}

} // namespace tunerhub
