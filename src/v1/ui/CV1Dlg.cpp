/*
 * Builds the first-generation controller screen at fixed dialog-unit positions over a skin bitmap,
 * showing each setting as the read-only text of its chosen option. The constructor makes a caption
 * and value box for each entry of kPlaces and hides the BEC voltage pair. It then sets the shared
 * state's subtype to 10 and loads the defaults. Values reach m_shown either from the option
 * table's defaults (loadV1Defaults) or from m_state.v1 (showV1Settings), and pushToControls turns
 * m_shown into box texts. collectV1Settings copies m_shown back into m_state.v1.
 */
#include "v1/ui/CV1Dlg.h"

#include "widgets/CCownerDrawBton.h"
#include "widgets/DialogUnits.h"
#include "widgets/SkinLibrary.h"
#include "rules/ButtonPictures.h"
#include "protocol/AppState.h"
#include "v1/V1OptionTable.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace tunerhub {
namespace {

// One setting's caption corner, box corner and box width, in dialog units; the constructor fixes
// the caption at 110×10 and the box height at 12.
struct Place {
    std::uint32_t V1Settings::*field;
    int labelX, labelY, boxX, boxY, boxWidth;
};

// Eleven settings; this order is the order of the boxes in m_valueBoxes, which pushToControls and
// valueBox walk.
constexpr std::array kPlaces{
    Place{&V1Settings::v1RunningMode, 65, 21, 64, 35, 131},
    Place{&V1Settings::v1BecVoltage, 210, 21, 209, 35, 56},
    Place{&V1Settings::v1MotorTiming, 66, 59, 64, 73, 86},
    Place{&V1Settings::v1InitialAcceleration, 180, 59, 179, 73, 86},
    Place{&V1Settings::v1MotorRotation, 291, 59, 290, 73, 86},
    Place{&V1Settings::v1ReversePercent, 65, 96, 64, 109, 86},
    Place{&V1Settings::v1ThrottleLimit, 180, 96, 179, 109, 86},
    Place{&V1Settings::v1NeutralRange, 291, 96, 290, 109, 86},
    Place{&V1Settings::v1BrakePercent, 65, 130, 64, 144, 87},
    Place{&V1Settings::v1DragBrake, 180, 130, 179, 144, 87},
    Place{&V1Settings::v1CutoffVoltage, 291, 130, 290, 144, 86},
};

// Linear search of the option table by member pointer; a field the table does not list gets the
// table's first entry instead.
const V1FieldDescriptor& describeV1(std::uint32_t V1Settings::*field) {
    for (const V1FieldDescriptor& descriptor : v1Fields())
        if (descriptor.field == field)
            return descriptor;
    return v1Fields().front();
}

// The parent widget owns the label through Qt's parent-child tree; the transparent background lets
// the skin show through.
QLabel* whiteLabel(const QString& text, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

} // namespace

CV1Dlg::CV1Dlg(AppState& state, const SkinLibrary& skins, const ButtonContext& buttons, QWidget* parent)
    : QWidget(parent), m_state(state) {
    // 424×255 units is a fixed 848×510 pixels.
    setFixedSize(du(424), du(255));
    // If V1.bmp is missing or unreadable the image stays null, and paintEvent then fills a flat
    // colour.
    m_background = skins.load(QStringLiteral("V1.bmp"));

    whiteLabel(QStringLiteral("Connection"), duRect(312, 7, 50, 10), this);
    whiteLabel(QStringLiteral("ESC"), duRect(304, 19, 20, 9), this);
    whiteLabel(QStringLiteral("USB"), duRect(342, 19, 20, 9), this);
    m_escLamp = new CCownerDrawBton(ButtonId::EscLamp, buttons, this);
    m_escLamp->setGeometry(duRect(303, 28, 18, 18));
    m_usbLamp = new CCownerDrawBton(ButtonId::UsbLamp, buttons, this);
    m_usbLamp->setGeometry(duRect(341, 28, 18, 18));

    for (const Place& place : kPlaces) {
        QLabel* label =
            whiteLabel(QString::fromUtf8(describeV1(place.field).label), duRect(place.labelX, place.labelY, 110, 10), this);
        auto* box = new QLineEdit(this);
        box->setGeometry(duRect(place.boxX, place.boxY, place.boxWidth, 12));
        box->setReadOnly(true);
        m_valueBoxes.emplace_back(place.field, box);
        // The BEC voltage pair is built like the rest but starts hidden; only showV1Settings can
        // reveal it.
        if (place.field == &V1Settings::v1BecVoltage) {
            m_becLabel = label;
            label->hide();
            box->hide();
        }
    }
    whiteLabel(QStringLiteral("Settings Control"), duRect(94, 170, 80, 10), this);
    m_status = new QLineEdit(this);
    m_status->setGeometry(duRect(271, 185, 94, 12));
    m_status->setReadOnly(true);

    // Subtype 10 is the one showV1Settings shows without the BEC voltage pair, matching the hidden
    // pair above.
    m_state.v1.v1Subtype = 10;
    loadV1Defaults();
}

void CV1Dlg::pushToControls() {
    for (const auto& [field, box] : m_valueBoxes) {
        const V1FieldDescriptor& descriptor = describeV1(field);
        const std::uint32_t value = m_shown.*field;
        // Out-of-range values are clamped to the last option: with three options, a stored value
        // of 7 shows option 2.
        const std::size_t last = descriptor.options.size() - 1;
        box->setText(QString::fromStdString(descriptor.options[value > last ? last : value]));
    }
}

// Only m_shown changes here; m_state.v1 keeps its values until collectV1Settings copies them over.
void CV1Dlg::loadV1Defaults() {
    m_shown = v1Defaults();
    pushToControls();
    setStatus(QStringLiteral("Default Ok"));
    QApplication::beep();
}

void CV1Dlg::showV1Settings() {
    const std::uint32_t subtype = m_state.v1.v1Subtype;
    m_shown = m_state.v1;
    // Other subtypes leave the BEC pair's visibility as it was.
    if (subtype == 10 || subtype == 11) {
        m_becLabel->setVisible(subtype == 11);
        valueBox(&V1Settings::v1BecVoltage)->setVisible(subtype == 11);
    }
    pushToControls();
    setStatus(QStringLiteral("Read Ok"));
    QApplication::beep();
}

// Only members named by a table descriptor are copied, so any other member of m_state.v1 keeps its
// value.
void CV1Dlg::collectV1Settings() {
    for (const V1FieldDescriptor& descriptor : v1Fields())
        m_state.v1.*(descriptor.field) = m_shown.*(descriptor.field);
    pushToControls();
}

void CV1Dlg::v1SendDone() {
    setStatus(QStringLiteral("Send Ok"));
}

void CV1Dlg::setStatus(const QString& text) {
    m_status->hide();
    m_status->setText(text);
    m_status->show();
    // repaint() draws at once rather than waiting for the event loop, so the new status is visible
    // even if the caller then blocks.
    m_status->repaint();
}

void CV1Dlg::repaintLamps() {
    m_escLamp->update();
    m_usbLamp->update();
}

QString CV1Dlg::status() const {
    return m_status->text();
}

// Returns nullptr for a field with no box; valueText turns that into an empty string.
QLineEdit* CV1Dlg::valueBox(std::uint32_t V1Settings::*field) const {
    for (const auto& [shownField, box] : m_valueBoxes)
        if (shownField == field)
            return box;
    return nullptr;
}

QString CV1Dlg::valueText(std::uint32_t V1Settings::*field) const {
    const QLineEdit* box = valueBox(field);
    return box ? box->text() : QString();
}

bool CV1Dlg::becShown() const {
    // The label and its box are always shown and hidden together, so the label's state stands for
    // both.
    return !m_becLabel->isHidden();
}

void CV1Dlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_background.isNull())
        painter.fillRect(rect(), QColor(20, 24, 32));
    else
        painter.drawImage(rect(), m_background); // stretched over the screen
}

} // namespace tunerhub
