#pragma once

#include "core/model/V1Settings.h"
#include "core/pending/SetUpDifference.h"
#include "core/present/V1ScreenModel.h"

#include "ui/kit/SkinPicture.h"

#include <QWidget>

#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tunerhub {

class PictureButton;
class Session;
class SkinLibrary;
struct ButtonContext;

// The screen of a first-generation controller: its ten or eleven settings as drop-down lists,
// Read Settings, Send Settings and Update Firmware, a status line and its own pair of connection
// lamps. The lists show the edit's values, and a choice goes into the edit the moment it is made.
class V1Screen : public QWidget, private V1ScreenView {
    Q_OBJECT
public:
    V1Screen(Session& session, const SkinLibrary& skins, const ButtonContext& buttons, QWidget* parent);

    // The edit's values, and the status line, as the session holds them now.
    void showV1Settings() { m_model.showV1Settings(); }
    void showStatus() { m_model.showStatus(); }
    bool v1IsBusy() const { return m_model.v1IsBusy(); }
    void repaintLamps();
    // Lists whose choice the controller does not hold say so in bold and to screen readers.
    void markUnsent(const std::vector<FieldDifference>& unsent);

    // Parts of the screen, for the main window and the tests.
    V1ScreenModel& model() { return m_model; }
    QString status() const;
    QComboBox* list(std::uint32_t V1Settings::*field) const;
    QString valueText(std::uint32_t V1Settings::*field) const;
    bool becShown() const;
    PictureButton* readButton() const { return m_readButton; }
    PictureButton* sendButton() const { return m_sendButton; }
    PictureButton* updateButton() const { return m_updateButton; }
    PictureButton* usbLamp() const { return m_usbLamp; }

signals:
    // Read Settings: the main window asks about unsent choices first.
    void readSettingsRequested();
    // Update Firmware: the main window chooses and checks the image, as for UPDATE.
    void updateFirmwareRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every caption, list entry and name in the language in use.
    void retranslate();

    // V1ScreenView
    void showValues(const V1Settings& values) override;
    void setBecShown(bool shown) override;
    void showStatus(const Message& text) override;

    PictureButton* commandButton(int controlId, const ButtonContext& buttons);
    bool m_showing = false; // the lists are being set to the edit's values

    SkinPicture m_background;
    std::vector<std::pair<std::uint32_t V1Settings::*, QComboBox*>> m_lists;
    std::vector<std::pair<std::uint32_t V1Settings::*, QLabel*>> m_labels;
    QLabel* m_connectionCaption = nullptr;
    QLabel* m_groupCaption = nullptr;
    Message m_statusSource; // the status as the core keeps it
    QLabel* m_becLabel = nullptr;
    QComboBox* m_becList = nullptr;
    QLineEdit* m_status = nullptr;
    PictureButton* m_escLamp = nullptr;
    PictureButton* m_usbLamp = nullptr;
    PictureButton* m_readButton = nullptr;
    PictureButton* m_sendButton = nullptr;
    PictureButton* m_updateButton = nullptr;
    V1ScreenModel m_model; // last: it talks to the controls above from its first call
};

} // namespace tunerhub
