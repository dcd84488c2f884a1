/*
 * Builds the Firmware page from the fixed page layout: three captioned value boxes (device,
 * hardware, software), an information box and an UPDATE picture button, drawn over a skin picture.
 * The page filters its own value boxes' events, so focusing one stores an untranslated English key
 * in m_infoSource, which both the filter and retranslate() turn into the information text; keeping
 * the key rather than the text lets a language change redraw it. The device text and the
 * background follow m_connection.lcdBoxMode, which is read only when retranslate(),
 * showFirmwareBoxes() or refreshFirmwarePage() runs, so the page shows a new mode only after one
 * of these is called.
 */
#include "ui/firmware/FirmwarePage.h"

#include "core/layout/ButtonPictures.h"
#include "core/layout/WindowLayouts.h"
#include "core/state/ConnectionState.h"
#include "ui/kit/CoreText.h"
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
    // The page takes the main window's page area; layout rectangles are in dialog units, doubled
    // to pixels by duRect.
    setFixedSize(duRect(kMainWindowLayout.pageArea).size());

    const FirmwarePageLayout& layout = kFirmwarePageLayout;
    m_deviceLabel = makeLabel(layout.device);
    m_deviceBox = makeValueBox(layout.device);
    m_hardwareLabel = makeLabel(layout.hardware);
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

    m_deviceBox->setText(tr("CAR ESC"));
    m_hardwareBox->setText(QStringLiteral("TURBO"));
    m_infoBox->show();
    // Sets the captions and the device text for the current language and connection mode; the
    // information box stays empty because m_infoSource is still null.
    retranslate();
}

void FirmwarePage::changeEvent(QEvent* event) {
    // Installing or removing a translator sends this event, and every text is rebuilt from its
    // English source.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void FirmwarePage::retranslate() {
    const FirmwarePageLayout& layout = kFirmwarePageLayout;
    m_deviceLabel->setText(coreText("Window", layout.device.caption));
    m_hardwareLabel->setText(coreText("Window", layout.hardware.caption));
    m_softwareLabel->setText(coreText("Window", layout.software.caption));
    m_deviceBox->setText(m_connection.lcdBoxMode ? tr("LCD PROGRAM") : tr("CAR ESC"));
    // Only once a box has had focus; before that the information box is left empty.
    if (m_infoSource != nullptr)
        m_infoBox->setPlainText(tr(m_infoSource));
    m_update->setAccessibleName(tr("UPDATE"));
}

QLabel* FirmwarePage::makeLabel(const CaptionedBox& row) {
    auto* label = new QLabel(coreText("Window", row.caption), this);
    QRect place = duRect(row.captionRect);
    // Two dialog units more height: a caption rectangle 10 units tall becomes 24 pixels instead of
    // 20.
    place.setHeight(place.height() + du(2));
    label->setGeometry(place);
    putOnSkin(*label);
    return label;
}

QLineEdit* FirmwarePage::makeValueBox(const CaptionedBox& row) {
    auto* box = new ValueBox(this, QColor(0x5a, 0x5a, 0x5a), ValueBox::FocusFrame::None);
    box->setGeometry(duRect(row.boxRect));
    // Thirty characters, the same limit the setters apply with left(30), so set texts and typed
    // texts obey one limit.
    box->setMaxLength(30);
    box->setAlignment(Qt::AlignCenter);
    // The page sees the box's focus events, so focus arriving there updates the information box.
    box->installEventFilter(this);
    return box;
}

bool FirmwarePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // QT_TR_NOOP only marks the English text for extraction; it stays untranslated here and
        // goes through tr() when shown. Focus on any other watched object keeps the previous key.
        if (watched == m_deviceBox)
            m_infoSource = QT_TR_NOOP("Device Type");
        else if (watched == m_hardwareBox)
            m_infoSource = QT_TR_NOOP("Hardware Version");
        else if (watched == m_softwareBox)
            m_infoSource = QT_TR_NOOP("Software Version");
        if (m_infoSource != nullptr)
            m_infoBox->setPlainText(tr(m_infoSource));
    }
    // The event is never consumed, so the box still receives its focus.
    return QWidget::eventFilter(watched, event);
}

void FirmwarePage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // When no skin picture is loaded, the page is filled with a dark colour instead.
    if (m_pageBackgroundImage.image().isNull())
        painter.fillRect(rect(), QColor(24, 28, 36));
    else
        painter.drawImage(rect(), m_pageBackgroundImage.image());
}

void FirmwarePage::setHardwareText(const QString& text) {
    // A 34-character version string keeps only its first 30 characters.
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
    // The label is hidden with its box, so no caption stands over an empty place.
    m_softwareBox->setVisible(!lcdBox);
    m_softwareLabel->setVisible(!lcdBox);
}

void FirmwarePage::refreshFirmwarePage() {
    // Shows the boxes first, so a page emptied by hideFirmwareBoxes() is filled again.
    showFirmwareBoxes();
    const bool lcdBox = m_connection.lcdBoxMode;
    m_deviceBox->setText(lcdBox ? tr("LCD PROGRAM") : tr("CAR ESC"));
    // A picture that fails to load leaves the current background in place.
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
    // isHidden() reports the box's own flag, so the answer holds even while the page itself is not
    // on screen.
    return !m_softwareBox->isHidden();
}
bool FirmwarePage::softwareBoxEnabled() const {
    return m_softwareBox->isEnabled();
}

} // namespace tunerhub
