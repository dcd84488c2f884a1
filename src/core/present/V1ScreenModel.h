#pragma once

#include "core/engine/Session.h"
#include "core/present/V1ScreenView.h"

#include <cstdint>
#include <string>

namespace tunerhub {

// The first-generation controller's screen without its widgets: it shows the edit's values and
// the status line the session keeps, writes each choice into the edit as it is made, and passes
// Read Settings and Send Settings to the session under the screen's own busy rule.
class V1ScreenModel {
public:
    V1ScreenModel(Session& session, V1ScreenView& view);

    // The edit's values into the lists. The BEC setting shows for a controller that has it,
    // hides for one that has not, and stays as it was for any other subtype.
    void showV1Settings();
    // The status line as the session keeps it.
    void showStatus();
    // The racer chose an entry: the edit takes it at once.
    void choose(std::uint32_t V1Settings::*field, std::uint32_t value);
    bool v1IsBusy() const;

    // Read Settings and Send Settings; Update Firmware is the main window's update, which picks
    // and checks the image first.
    void readSettings();
    void sendSettings();

    const Message& status() const { return m_session.state().view.v1Status; }

private:
    Session& m_session;
    V1ScreenView& m_view;
};

} // namespace tunerhub
