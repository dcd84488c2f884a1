#pragma once

#include "ui/kit/SkinPicture.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tunerhub {

class PictureButton;
class SkinLibrary;
struct ButtonContext;
struct CaptionedBox;
struct ConnectionState;

// The Firmware page: which device is attached, its hardware and software versions, a short
// explanation of the box in focus, and UPDATE, which starts a firmware update.
class FirmwarePage : public QWidget {
    Q_OBJECT
public:
    FirmwarePage(const ConnectionState& connection, const SkinLibrary& skins, const ButtonContext& buttons,
                 QWidget* parent);

    void setHardwareText(const QString& text);
    void setSoftwareText(const QString& text);
    void enableSoftwareBox();
    void hideFirmwareBoxes();
    void showFirmwareBoxes();
    void refreshFirmwarePage();

    QString deviceText() const;
    QString hardwareText() const;
    QString softwareText() const;
    QString infoText() const;
    bool softwareBoxShown() const;
    bool softwareBoxEnabled() const;
    PictureButton* updateButton() const { return m_update; }

signals:
    void updateClicked();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    QLineEdit* makeValueBox(const CaptionedBox& row);
    QLabel* makeLabel(const CaptionedBox& row);

    const ConnectionState& m_connection;
    const SkinLibrary& m_skins;
    SkinPicture m_pageBackgroundImage;

    QLabel* m_deviceLabel = nullptr;
    QLabel* m_hardwareLabel = nullptr;
    QLabel* m_softwareLabel = nullptr;
    const char* m_infoSource = nullptr; // what the information box explains, in English
    QLineEdit* m_deviceBox = nullptr;
    QLineEdit* m_hardwareBox = nullptr;
    QLineEdit* m_softwareBox = nullptr;
    QPlainTextEdit* m_infoBox = nullptr;
    PictureButton* m_update = nullptr;
};

} // namespace tunerhub
