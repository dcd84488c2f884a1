/*
 * Builds one curve editor window from its layout table, turns the mouse and keys into calls on the
 * shared CurveEditorModel, and mirrors the model back onto labels, readouts and notes. The
 * constructor makes the CurveGraph first, then the controls, then registers for the model's change
 * notices, and the destructor removes that registration. After that, model changes arrive through
 * onModelChange and redraw the graph or the readouts. Presses of RESET, OK and CANCEL, and the
 * Enter and Escape keys, go to the model. Closing hides the window and emits closed() for the
 * page.
 */
#include "ui/curves/CurveEditorWidget.h"

#include "core/curves/CurveAxes.h"
#include "core/curves/CurveGeometry.h"
#include "core/layout/CurveEditorLayouts.h"
#include "ui/curves/CurveGraph.h"
#include "ui/kit/CoreText.h"
#include "ui/kit/DialogUnits.h"
#include "ui/kit/PictureButton.h"
#include "ui/kit/SkinLabel.h"
#include "ui/kit/SkinLibrary.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tunerhub {
namespace {

// One text size for every label of the editor templates.
constexpr int kTextPixels = 12;

// Centre, and any value not listed, falls through to centred on both axes.
Qt::Alignment toQt(LabelAlignment alignment) {
    switch (alignment) {
    case LabelAlignment::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case LabelAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case LabelAlignment::Centre:
        break;
    }
    return Qt::AlignCenter;
}

// A spacing of 0 keeps the base font's spacing; any other value adds that many pixels between
// letters.
QFont editorFont(const QFont& base, int letterSpacing) {
    QFont font = base;
    font.setPixelSize(kTextPixels);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

} // namespace

// Order matters: the graph must exist before buildControls, which uses it for the tab order. The
// change listener goes in only after every label it updates exists.
CurveEditorWidget::CurveEditorWidget(const CurveEditorLayout& layout, CurveEditorModel& model,
                                     const EscSettings& settings, const SkinLibrary& skins,
                                     const ButtonContext& buttons, QWidget* parent)
    : QWidget(parent), m_layout(layout), m_model(model), m_settings(settings),
      m_background(skins, QString::fromLatin1(layout.backgroundFile)) {
    setObjectName(QString::fromLatin1(layout.className));
    setGeometry(duRect(layout.window));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A boost drag follows the mouse even when the button is no longer held.
    setMouseTracking(true);
    m_graph = new CurveGraph(layout, model, this);
    buildControls(buttons);
    setFocusProxy(m_graph);
    m_model.setChangeListener([this](CurveEditorModel::Change change) { onModelChange(change); });
    refreshReadouts();
}

CurveEditorWidget::~CurveEditorWidget() {
    // The model outlives its window.
    m_model.setChangeListener({});
}

// Every label and both readouts are filed by control id in m_labels, so label() finds readouts as
// well. Buttons are filed in m_buttons.
void CurveEditorWidget::buildControls(const ButtonContext& buttons) {
    auto addLabel = [&](int id, const QString& text, const QRect& place, Qt::Alignment alignment) {
        auto* label = new QLabel(text, this);
        label->setGeometry(place);
        label->setAlignment(alignment);
        putOnSkin(*label);
        label->setFont(editorFont(font(), 0));
        m_labels[id] = label;
    };
    // Each axis label is centred on its grid line, where the mapping puts that line.
    const int textHeight = du(m_layout.labelHeight) + 4;
    for (const AxisLabel& axisLabel : curveAxisLabels(m_layout.kind, m_settings)) {
        QRect place;
        Qt::Alignment alignment = Qt::AlignCenter;
        if (axisLabel.axis == CurveAxis::Across) {
            const int width = du(m_layout.acrossLabelWidth);
            // Example: with a width of 40 and a grid line at pixel 100, the label's left edge is
            // graphLeft + 80, which centres it on the line.
            place = QRect(m_layout.graphLeft + axisLabel.pixel - width / 2, du(m_layout.acrossLabelRow) - 2,
                          width, textHeight);
        } else {
            const int left = du(m_layout.upLabelLeft);
            // Up-axis labels run from upLabelLeft to one dialog unit short of the graph frame and
            // are right-aligned, so their text ends beside the graph.
            place = QRect(left, m_layout.graphTop + axisLabel.pixel - textHeight / 2,
                          du(m_layout.graphFrame.x - 1) - left, textHeight);
            alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        addLabel(axisLabel.id, QString::fromStdString(axisLabel.text), place, alignment);
    }
    // Grown 2 pixels up and down, the same as the axis labels, so the 12-pixel text is not
    // clipped.
    for (const EditorLabel& entry : m_layout.otherLabels)
        addLabel(entry.id, coreText("CurveEditor", entry.text), duRect(entry.rect).adjusted(0, -2, 0, 2),
                 toQt(entry.alignment));

    auto addReadout = [&](const EditorReadout& entry) {
        auto* readout = new QLabel(this);
        readout->setGeometry(duRect(entry.rect));
        readout->setAlignment(Qt::AlignCenter);
        // White on black in a sunken box.
        readout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        readout->setLineWidth(2);
        readout->setAutoFillBackground(true);
        const QColor edge(0x7a, 0x80, 0x88);
        QPalette colours = readout->palette();
        colours.setColor(QPalette::Window, Qt::black);
        colours.setColor(QPalette::WindowText, Qt::white);
        colours.setColor(QPalette::Dark, edge.darker(150));
        colours.setColor(QPalette::Light, edge.lighter(130));
        readout->setPalette(colours);
        readout->setFont(editorFont(font(), m_layout.readoutLetterSpacing));
        readout->setAccessibleName(coreText("CurveEditor", entry.accessibleName));
        m_labels[entry.id] = readout;
        return readout;
    };
    m_countReadout = addReadout(m_layout.countReadout);
    m_pointReadout = addReadout(m_layout.pointReadout);

    // Over the count readout, in the readout's own width.
    const QRect count = duRect(m_layout.countReadout.rect);
    m_unsentNote = new QLabel(tr("* NOT SENT"), this);
    // Moved up by its own height plus 2, so it sits just above the count readout with a 2-pixel
    // gap.
    m_unsentNote->setGeometry(count.translated(0, -count.height() - 2));
    m_unsentNote->setAlignment(Qt::AlignCenter);
    putOnSkin(*m_unsentNote);
    m_unsentNote->setFont(editorFont(font(), 0));
    m_unsentNote->setAccessibleName(tr("The curve is not sent to the controller"));
    m_unsentNote->hide();

    m_title = new QLabel(coreText("CurveEditor", m_layout.title), this);
    m_title->setGeometry(duRect(m_layout.titleRect));
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    putOnSkin(*m_title);
    QFont titleFont = editorFont(font(), 1);
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    // A note of its own beside the graph, in the unsent mark's red-orange on the panel's colour.
    m_notice = new QLabel(this);
    m_notice->setGeometry(duRect(m_layout.noticeRect));
    m_notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notice->setWordWrap(true);
    m_notice->setMargin(4);
    m_notice->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_notice->setAutoFillBackground(true);
    QPalette noticeColours = m_notice->palette();
    noticeColours.setColor(QPalette::Window, QColor(0x1c, 0x20, 0x26));
    noticeColours.setColor(QPalette::WindowText, QColor(0xff, 0xa0, 0x60));
    m_notice->setPalette(noticeColours);
    m_notice->setFont(editorFont(font(), 0));
    m_notice->hide();

    for (const EditorButton& entry : m_layout.buttons) {
        auto* button = new PictureButton(entry.id, buttons, this);
        button->setGeometry(duRect(entry.rect));
        // Tab reaches the buttons, Space presses them.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(coreText("CurveEditor", entry.caption));
        m_buttons[entry.id] = button;
    }
    // The first three layout buttons are bound in order to RESET, OK and CANCEL. The layout must
    // list at least three buttons, in that order.
    const std::array<void (CurveEditorWidget::*)(), 3> actions{
        &CurveEditorWidget::pressReset, &CurveEditorWidget::pressOk, &CurveEditorWidget::pressCancel};
    for (std::size_t i = 0; i < actions.size(); ++i)
        connect(m_buttons[m_layout.buttons[i].id], &QAbstractButton::clicked, this, actions[i]);
    // Tab goes from the graph through the buttons in layout order.
    setTabOrder(m_graph, m_buttons[m_layout.buttons[0].id]);
    for (std::size_t i = 1; i < m_layout.buttons.size(); ++i)
        setTabOrder(m_buttons[m_layout.buttons[i - 1].id], m_buttons[m_layout.buttons[i].id]);
}

QWidget* CurveEditorWidget::graph() const {
    return m_graph;
}

// Unknown ids give null rather than inserting an entry.
QLabel* CurveEditorWidget::label(int controlId) const {
    const auto found = m_labels.find(controlId);
    return found == m_labels.end() ? nullptr : found->second;
}

PictureButton* CurveEditorWidget::button(int controlId) const {
    const auto found = m_buttons.find(controlId);
    return found == m_buttons.end() ? nullptr : found->second;
}

void CurveEditorWidget::onModelChange(CurveEditorModel::Change change) {
    switch (change) {
    case CurveEditorModel::Change::ReadoutsRefreshed:
        refreshReadouts();
        break;
    // Both notices only redraw the graph and the unsent note. The readouts change only on
    // ReadoutsRefreshed.
    case CurveEditorModel::Change::DisplayRefreshed:
    case CurveEditorModel::Change::RepaintRequested:
        // The graph places the points from the model at each paint.
        m_graph->describeCurve();
        m_graph->update();
        showUnsent();
        break;
    }
}

void CurveEditorWidget::refreshReadouts() {
    m_pointReadout->setText(QString::fromStdString(m_model.pointReadout()));
    m_countReadout->setText(shown(m_model.countReadoutMessage()));
    m_graph->describeCurve();
    showNotice();
    showUnsent();
}

void CurveEditorWidget::showNotice() {
    const QString text = shown(m_model.noticeMessage());
    // The size is worked out again only when the text changes, so repeated refreshes with the same
    // notice leave it alone.
    if (m_notice->text() != text) {
        m_notice->setText(text);
        m_notice->setAccessibleName(text);
        // As tall as its words, within the room beside the graph.
        const QRect room = duRect(m_layout.noticeRect);
        // It only ever shrinks from the bottom. With a room 60 high and text needing 30, the
        // bottom moves up by min(0, -30) = -30. With text needing 80, min(0, 20) = 0 keeps the
        // full room, so the note never grows past it.
        m_notice->setGeometry(
            room.adjusted(0, 0, 0, std::min(0, m_notice->heightForWidth(room.width()) - room.height())));
    }
    // An empty message hides the note.
    m_notice->setVisible(!text.isEmpty());
}

void CurveEditorWidget::setUnsent(bool storedUnsent, const std::optional<CurveData>& held) {
    m_storedUnsent = storedUnsent;
    m_held = held;
    showUnsent();
}

void CurveEditorWidget::showUnsent() {
    // While the racer shapes the curve, the shape is what would be sent.
    const bool shaping = m_model.state() == CurveEditorState::Open;
    // While open, the note needs the controller's curve to be known: with held empty, nothing
    // shows as unsent. Once closed, the flag given to setUnsent decides.
    const bool unsent = shaping ? m_held.has_value() && m_model.editingDiffersFrom(*m_held) : m_storedUnsent;
    // isVisibleTo(this) gives the note's own state even while the editor is hidden. If nothing
    // changed, the accessible description is not touched.
    if (unsent == m_unsentNote->isVisibleTo(this))
        return;
    m_unsentNote->setVisible(unsent);
    setAccessibleDescription(unsent ? tr("not sent") : QString());
}

// On a language change, every fixed text and accessible name is set again from the layout, and the
// readouts are fetched again.
void CurveEditorWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        m_unsentNote->setText(tr("* NOT SENT"));
        m_unsentNote->setAccessibleName(tr("The curve is not sent to the controller"));
        // The description is set only while the note shows, matching showUnsent.
        if (m_unsentNote->isVisibleTo(this))
            setAccessibleDescription(tr("not sent"));
        m_title->setText(coreText("CurveEditor", m_layout.title));
        for (const EditorLabel& entry : m_layout.otherLabels)
            m_labels[entry.id]->setText(coreText("CurveEditor", entry.text));
        m_countReadout->setAccessibleName(coreText("CurveEditor", m_layout.countReadout.accessibleName));
        m_pointReadout->setAccessibleName(coreText("CurveEditor", m_layout.pointReadout.accessibleName));
        for (const EditorButton& entry : m_layout.buttons) {
            m_buttons[entry.id]->setAccessibleName(coreText("CurveEditor", entry.caption));
            m_buttons[entry.id]->update();
        }
        refreshReadouts();
    }
    QWidget::changeEvent(event);
}

void CurveEditorWidget::refresh() {
    showAxisLabels();
    m_graph->update();
}

void CurveEditorWidget::openEditor() {
    // The model enters editing before the window shows, so the first paint already shows the curve
    // being edited.
    m_model.beginEditing();
    raise();
    show();
    refresh();
    // Keyboard focus goes to the graph, so arrow, Insert and Delete keys act on the curve at once.
    m_graph->setFocus(Qt::OtherFocusReason);
}

void CurveEditorWidget::showAxisLabels() {
    for (const AxisLabel& axisLabel : curveAxisLabels(m_layout.kind, m_settings))
        m_labels[axisLabel.id]->setText(QString::fromStdString(axisLabel.text));
    // The readout speaks the axes' units too.
    refreshReadouts();
}

void CurveEditorWidget::pressReset() {
    // Nothing is redrawn here; any visible result comes through onModelChange.
    m_model.resetEditing();
}

void CurveEditorWidget::pressOk() {
    m_model.ok();
    finishClosing();
}

void CurveEditorWidget::pressCancel() {
    m_model.cancel();
    finishClosing();
}

// Hide and refresh come before the signal, so whatever handles closed() finds the editor hidden
// and its labels up to date.
void CurveEditorWidget::finishClosing() {
    hide();
    refresh();
    emit closed();
}

// An editor that is not open is only hidden, and closed() is not emitted.
void CurveEditorWidget::closeForPageSwitch() {
    if (m_model.state() == CurveEditorState::Open) {
        pressCancel();
        return;
    }
    hide();
}

void CurveEditorWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The window paints opaquely, so without a skin picture it must still fill every pixel, here
    // in black.
    if (m_background.image().isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), m_background.image());
    // The graph's border, just outside its client area.
    painter.setPen(QPen(QColor(96, 102, 110), 1));
    // With a 1-pixel pen, drawRect covers one pixel past the rect's right and bottom. For a graph
    // at (10,20) sized 100×50, the lines fall at x 9 and 110 and y 19 and 70, one pixel outside
    // each side.
    painter.drawRect(m_graph->geometry().adjusted(-1, -1, 0, 0));
}

// Takes pixels of this whole window, not of the graph, since the graph passes mouse events
// through.
CurvePoint CurveEditorWidget::curveUnitsAt(const QPoint& pixel) const {
    return CurveGeometry(m_layout.kind).fromEditor(pixel.x(), pixel.y());
}

void CurveEditorWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint pixel = event->position().toPoint();
    // On the graph a press lands on the nearest place a point may take; off it, on nothing.
    const CurvePoint at =
        CurveGeometry(m_layout.kind).pressAt(pixel.x(), pixel.y()).value_or(curveUnitsAt(pixel));
    // Other buttons are accepted but do nothing.
    if (event->button() == Qt::LeftButton) {
        m_graph->setFocus(Qt::MouseFocusReason);
        m_model.leftPress(at.x, at.y);
    } else if (event->button() == Qt::RightButton) {
        m_graph->setFocus(Qt::MouseFocusReason);
        m_model.rightPress(at.x, at.y);
    }
    event->accept();
}

void CurveEditorWidget::mouseMoveEvent(QMouseEvent* event) {
    const CurvePoint at = curveUnitsAt(event->position().toPoint());
    // With mouse tracking on, moves also arrive with no button held, and the flag tells the model
    // which case it is.
    m_model.mouseMove(at.x, at.y, (event->buttons() & Qt::LeftButton) != 0);
    event->accept();
}

void CurveEditorWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_model.leftRelease();
    event->accept();
}

// The graph ignores Enter and Escape, so they reach this widget. Both Return and keypad Enter mean
// OK.
void CurveEditorWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressOk();
        break;
    case Qt::Key_Escape:
        pressCancel();
        break;
    default:
        // Everything else goes on to the page and the main window.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace tunerhub
