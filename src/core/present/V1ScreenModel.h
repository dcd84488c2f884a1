#pragma once

#include "core/appstate/AppState.h"
#include "core/engine/EngineHost.h"
#include "core/engine/UnopenedSerialPort.h"
#include "core/present/V1ScreenView.h"
#include "core/state/Translatable.h"

#include <string>

namespace tunerhub {

class TransferEngine;

// The first-generation controller's screen without its widgets: the indexes it last showed, its
// status line and its three commands, which go to the transfer engine while the HID adaptor is
// open and to what is left of the serial link otherwise.
class V1ScreenModel {
public:
    static constexpr const char* kStatusReading = TUNERHUB_TEXT("Messages", "Esc Reading......");
    static constexpr const char* kStatusSending = TUNERHUB_TEXT("Messages", "Esc Sending......");
    static constexpr const char* kStatusReadOk = TUNERHUB_TEXT("Messages", "Read Ok");
    static constexpr const char* kStatusSendOk = TUNERHUB_TEXT("Messages", "Send Ok");
    static constexpr const char* kStatusDefaultOk = TUNERHUB_TEXT("Messages", "Default Ok");

    V1ScreenModel(AppState& state, TransferEngine& engine, EngineHost& host, UnopenedSerialPort& serial,
                  V1ScreenView& view);

    // What the screen's creation does at start-up, whether or not its widgets exist yet (the main
    // window builds them when the screen is first shown or used): subtype 10 and one beep.
    static void enterStartUp(AppState& state, EngineHost& host);
    // The screen's widgets are made: the BEC setting hidden, the defaults shown, no beep.
    void showStartDefaults();

    void loadV1Defaults();
    void showV1Settings();
    void collectV1Settings();
    // A send ended well: the status line and the beep.
    void v1SendDone();
    bool v1IsBusy() const;

    // Read Settings and Send Settings; Update Firmware is the main window's update, which picks
    // and checks the image first.
    void readSettings();
    void sendSettings();
    // The sending half of Send Settings, which the main window's Reset Default also runs after
    // loadV1Defaults(): the shown indexes go to the controller.
    void startSending();

    // A click on the screen's background: a choice not yet sent or read is dropped.
    void dropUnsentChoices();

    void setStatus(const std::string& text);

    const V1Settings& shown() const { return m_shown; }
    const std::string& status() const { return m_status; }

private:
    void pushToControls();
    void takeSelections();
    void showProgressWithoutLink();

    AppState& m_state;
    TransferEngine& m_engine;
    EngineHost& m_host;
    UnopenedSerialPort& m_serial;
    V1ScreenView& m_view;
    V1Settings m_shown; // the values the screen last showed
    std::string m_status;
};

} // namespace tunerhub
