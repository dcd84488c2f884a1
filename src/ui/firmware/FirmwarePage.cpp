#include "ui/firmware/FirmwarePage.h"

#include "core/layout/ButtonPictures.h"
#include "core/layout/WindowLayouts.h"
#include "core/state/ConnectionState.h"
#include "ui/kit/DialogUnits.h"
#include "ui/kit/PictureButton.h"
#include "ui/kit/SkinLabel.h"
#include "ui/kit/SkinLibrary.h"
#include "ui/kit/ValueBox.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace tunerhub {
namespace {

const char* const kControllerPicture = kFirmwarePageLayout.backgroundFile;
const char* const kLcdBoxPicture = "b1.bmp";

} // namespace

FirmwarePage::FirmwarePage(const ConnectionState& connection, const SkinLibrary& skins,
                           const ButtonContext& buttons, QWidget* parent)
    : QWidget(parent), m_connection(connection), m_skins(skins),
      m_pageBackgroundImage(skins, QString::fromLatin1(kControllerPicture)) {
    setFixedSize(duRect(kMainWindowLayout.pageArea).size());

    const FirmwarePageLayout& layout = kFirmwarePageLayout;
    makeLabel(layout.device);
    m_deviceBox = makeValueBox(layout.device);
    makeLabel(layout.hardware);
    m_hardwareBox = makeValueBox(layout.hardware);
    m_softwareLabel = makeLabel(layout.software);
    m_softwareBox = makeValueBox(layout.software);
    // Greyed until a controller's version has been read.
    m_softwareBox->setEnabled(false);

    m_infoBox = new QPlainTextEdit(this);
    m_infoBox->setGeometry(duRect(layout.infoBox));
    m_infoBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_update = new PictureButton(ButtonId::Update, buttons, this);
    m_update->setGeometry(duRect(layout.updateButton));
    connect(m_update, &QAbstractButton::clicked, this, &FirmwarePage::updateClicked);

    m_deviceBox->setText(QStringLiteral("CAR ESC"));
    m_hardwareBox->setText(QStringLiteral("TURBO"));
    m_infoBox->show();
}

QLabel* FirmwarePage::makeLabel(const CaptionedBox& row) {
    auto* label = new QLabel(QString::fromLatin1(row.caption), this);
    QRect place = duRect(row.captionRect);
    place.setHeight(place.height() + du(2));
    label->setGeometry(place);
    putOnSkin(*label);
    return label;
}

QLineEdit* FirmwarePage::makeValueBox(const CaptionedBox& row) {
    auto* box = new ValueBox(this, QColor(0x5a, 0x5a, 0x5a), ValueBox::FocusFrame::None);
    box->setGeometry(duRect(row.boxRect));
    box->setMaxLength(30);
    box->setAlignment(Qt::AlignCenter);
    box->installEventFilter(this);
    return box;
}

bool FirmwarePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_deviceBox)
            m_infoBox->setPlainText(QStringLiteral("Device Type"));
        else if (watched == m_hardwareBox)
            m_infoBox->setPlainText(QStringLiteral("Hardware Version"));
        else if (watched == m_softwareBox)
            m_infoBox->setPlainText(QStringLiteral("Software Version"));
    }
    return QWidget::eventFilter(watched, event);
}

void FirmwarePage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_pageBackgroundImage.image().isNull())
        painter.fillRect(rect(), QColor(24, 28, 36));
    else
        painter.drawImage(rect(), m_pageBackgroundImage.image());
}

void FirmwarePage::setHardwareText(const QString& text) {
    m_hardwareBox->setText(text.left(30));
}

void FirmwarePage::setSoftwareText(const QString& text) {
    m_softwareBox->setText(text.left(30));
}

void FirmwarePage::enableSoftwareBox() {
    m_softwareBox->setEnabled(true);
    m_softwareBox->update();
}

void FirmwarePage::hideFirmwareBoxes() {
    m_deviceBox->hide();
    m_hardwareBox->hide();
    m_softwareBox->hide();
}

void FirmwarePage::showFirmwareBoxes() {
    m_deviceBox->show();
    m_hardwareBox->show();
    // The LCD programme box has no software version of its own to show.
    const bool lcdBox = m_connection.lcdBoxMode;
    m_softwareBox->setVisible(!lcdBox);
    m_softwareLabel->setVisible(!lcdBox);
}

void FirmwarePage::refreshFirmwarePage() {
    showFirmwareBoxes();
    const bool lcdBox = m_connection.lcdBoxMode;
    m_deviceBox->setText(lcdBox ? QStringLiteral("LCD PROGRAM") : QStringLiteral("CAR ESC"));
    const QImage picture = m_skins.load(QString::fromLatin1(lcdBox ? kLcdBoxPicture : kControllerPicture));
    if (!picture.isNull())
        m_pageBackgroundImage.replace(picture);
    update();
}

QString FirmwarePage::deviceText() const {
    return m_deviceBox->text();
}
QString FirmwarePage::hardwareText() const {
    return m_hardwareBox->text();
}
QString FirmwarePage::softwareText() const {
    return m_softwareBox->text();
}
QString FirmwarePage::infoText() const {
    return m_infoBox->toPlainText();
}
bool FirmwarePage::softwareBoxShown() const {
    return !m_softwareBox->isHidden();
}
bool FirmwarePage::softwareBoxEnabled() const {
    return m_softwareBox->isEnabled();
}

} // namespace tunerhub
