#include "ui/v1/V1Screen.h"

#include "ui/kit/CoreText.h"
#include "ui/kit/PictureLibrary.h"

#include "core/layout/ButtonPictures.h"
#include "core/layout/V1ScreenLayout.h"
#include "core/model/V1OptionTable.h"
#include "ui/kit/DialogUnits.h"
#include "ui/kit/OptionListFit.h"
#include "ui/kit/PictureButton.h"
#include "ui/kit/SkinLabel.h"
#include "ui/kit/SkinLibrary.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tunerhub {
namespace {

// One text size for every control of this template.
constexpr int kFontPixelSize = 12;

const V1FieldDescriptor& describeV1(std::uint32_t V1Settings::*field) {
    for (const V1FieldDescriptor& descriptor : v1Fields())
        if (descriptor.field == field)
            return descriptor;
    return v1Fields().front();
}

QLabel* whiteLabel(const QString& text, const DuRect& place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(duRect(place));
    // Labels stand directly on the skin, so a click on one is a click on the background.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    putOnSkin(*label);
    return label;
}

} // namespace

V1Screen::V1Screen(Session& session, const SkinLibrary& skins, const ButtonContext& buttons, QWidget* parent)
    : QWidget(parent), m_background(skins, QStringLiteral("V1.bmp")), m_model(session, *this) {
    const V1ScreenLayout& layout = v1ScreenLayout();
    setFixedSize(du(layout.screen.width), du(layout.screen.height));
    QFont screenFont = font();
    screenFont.setPixelSize(kFontPixelSize);
    setFont(screenFont);
    m_connectionCaption = whiteLabel(QString(), layout.connectionCaption, this);
    whiteLabel(QStringLiteral("ESC"), layout.escLabel, this);
    whiteLabel(QStringLiteral("USB"), layout.usbLabel, this);
    m_escLamp = new PictureButton(ButtonId::EscLamp, buttons, this);
    m_escLamp->setGeometry(duRect(layout.escLamp));

    m_usbLamp = new PictureButton(ButtonId::UsbLamp, buttons, this);
    m_usbLamp->setGeometry(duRect(layout.usbLamp));

    QWidget* previous = nullptr;
    for (const V1FieldPlace& place : layout.fields) {
        const V1FieldDescriptor& descriptor = describeV1(place.field);
        QLabel* label = whiteLabel(QString(), place.label, this);
        auto* list = new QComboBox(this);
        list->setObjectName(QString::number(place.listId));
        list->setGeometry(duRect(place.list));
        // The entries take their words in retranslate().
        for (std::size_t i = 0; i < descriptor.options.size(); ++i)
            list->addItem(QString());
        // The drop-down draws its options as a plain list, as wide as its longest option even where
        // the box is narrower (sized again with each language's words).
        list->setItemDelegate(new QStyledItemDelegate(list));
        const auto field = place.field;
        // Each choice, by mouse, keyboard or screen reader, goes into the edit at once.
        connect(list, &QComboBox::currentIndexChanged, this, [this, field](int index) {
            if (!m_showing && index >= 0)
                m_model.choose(field, static_cast<std::uint32_t>(index));
        });
        label->setBuddy(list);
        m_lists.emplace_back(place.field, list);
        m_labels.emplace_back(place.field, label);
        if (previous)
            setTabOrder(previous, list);
        previous = list;
        if (place.field == &V1Settings::v1BecVoltage) {
            m_becLabel = label;
            m_becList = list;
        }
    }
    m_groupCaption = whiteLabel(QString(), layout.groupCaption, this);

    m_readButton = commandButton(ButtonId::ReadSettings, buttons);
    m_readButton->setGeometry(duRect(layout.readButton));
    m_sendButton = commandButton(ButtonId::SendSettings, buttons);
    m_sendButton->setGeometry(duRect(layout.sendButton));
    m_updateButton = commandButton(ButtonId::UpdateFirmware, buttons);
    m_updateButton->setGeometry(duRect(layout.updateButton));
    for (QWidget* next : {static_cast<QWidget*>(m_readButton), static_cast<QWidget*>(m_sendButton),
                          static_cast<QWidget*>(m_updateButton)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    connect(m_readButton, &QAbstractButton::clicked, this, &V1Screen::readSettingsRequested);
    connect(m_sendButton, &QAbstractButton::clicked, this, [this] { m_model.sendSettings(); });
    connect(m_updateButton, &QAbstractButton::clicked, this, &V1Screen::updateFirmwareRequested);

    m_status = new QLineEdit(this);
    m_status->setGeometry(duRect(layout.statusBox));
    m_status->setReadOnly(true);

    QPalette statusColours = m_status->palette();
    statusColours.setColor(QPalette::Text, Qt::black);
    m_status->setPalette(statusColours);
    setTabOrder(previous, m_status);

    retranslate();
    // The BEC setting shows only once a controller that has one was read.
    setBecShown(false);
    m_model.showV1Settings();
    m_model.showStatus();
}

void V1Screen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void V1Screen::retranslate() {
    // The first-generation screen in Chinese is the second V1 bitmap.
    m_background.setFile(PictureLibrary::chineseCaptions() ? QStringLiteral("Cn0V1.bmp")
                                                           : QStringLiteral("V1.bmp"));
    update();
    setAccessibleName(tr("First-generation controller settings"));
    m_connectionCaption->setText(tr("Connection"));
    m_escLamp->setAccessibleName(tr("ESC"));
    m_usbLamp->setAccessibleName(tr("USB"));
    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        const V1FieldDescriptor& descriptor = describeV1(m_lists[i].first);
        const QString caption = coreText("V1Settings", descriptor.label);
        m_labels[i].second->setText(caption);
        QComboBox* list = m_lists[i].second;
        list->setAccessibleName(caption);
        // New words for the same entries: the selection, sent or not, stays.
        for (int option = 0; option < list->count(); ++option)
            list->setItemText(option, shown(descriptor.shownOptions[static_cast<std::size_t>(option)]));
        list->view()->setMinimumWidth(
            widthForWidestEntry(*list->view(), list->count() > list->maxVisibleItems()));
    }
    m_groupCaption->setText(tr("Settings Control"));
    // The pictures carry the captions; keyboard and screen-reader users get them as the names.
    m_readButton->setAccessibleName(tr("Read Settings"));
    m_sendButton->setAccessibleName(tr("Send Settings"));
    m_updateButton->setAccessibleName(tr("Update Firmware"));
    m_status->setAccessibleName(tr("Status"));
    m_status->setText(shown(m_statusSource));
    for (QWidget* button : {m_readButton, m_sendButton, m_updateButton})
        button->update();
}

PictureButton* V1Screen::commandButton(int controlId, const ButtonContext& buttons) {
    auto* button = new PictureButton(controlId, buttons, this);
    button->setFocusPolicy(Qt::StrongFocus);
    button->installEventFilter(this);
    return button;
}

bool V1Screen::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a focused push button presses it, as in any dialog, instead of closing the window.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto* button = qobject_cast<PictureButton*>(watched)) {
                button->click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void V1Screen::showValues(const V1Settings& values) {
    m_showing = true;
    for (const auto& [field, list] : m_lists) {
        const std::uint32_t value = values.*field;
        // An index the list does not have shows as an empty selection, as the controller sent it.
        list->setCurrentIndex(value < static_cast<std::uint32_t>(list->count()) ? static_cast<int>(value)
                                                                                : -1);
    }
    m_showing = false;
}

void V1Screen::markUnsent(const std::vector<FieldDifference>& unsent) {
    for (const auto& [field, list] : m_lists) {
        bool marked = false;
        for (const FieldDifference& difference : unsent)
            marked = marked || difference.v1Field == field;
        QFont font = list->font();
        if (font.bold() == marked)
            continue;
        font.setBold(marked);
        font.setItalic(marked);
        list->setFont(font);
        list->setAccessibleDescription(marked ? tr("not sent") : QString());
    }
}

void V1Screen::setBecShown(bool shown) {
    m_becLabel->setVisible(shown);
    m_becList->setVisible(shown);
}

void V1Screen::showStatus(const Message& text) {
    m_status->hide();
    m_statusSource = text;
    m_status->setText(shown(text));
    m_status->show();
    m_status->repaint();
}

void V1Screen::repaintLamps() {
    m_escLamp->update();
    m_usbLamp->update();
}

QString V1Screen::status() const {
    return m_status->text();
}

QComboBox* V1Screen::list(std::uint32_t V1Settings::*field) const {
    for (const auto& [shownField, list] : m_lists)
        if (shownField == field)
            return list;
    return nullptr;
}

QString V1Screen::valueText(std::uint32_t V1Settings::*field) const {
    const QComboBox* shown = list(field);
    return shown ? shown->currentText() : QString();
}

bool V1Screen::becShown() const {
    return !m_becList->isHidden();
}

void V1Screen::mousePressEvent(QMouseEvent* event) {
    // A click on the background only takes the focus off the lists: for a racer it is a misclick,
    // and the choices made stay.
    if (event->button() == Qt::LeftButton)
        m_usbLamp->setFocus();
    QWidget::mousePressEvent(event);
}

void V1Screen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_background.image().isNull())
        painter.fillRect(rect(), QColor(20, 24, 32));
    else
        painter.drawImage(rect(), m_background.image()); // stretched over the screen
}

} // namespace tunerhub
