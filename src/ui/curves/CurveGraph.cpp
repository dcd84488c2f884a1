/*
 * Paints one curve editor's graph and lets the keyboard edit the curve. Each paint copies the grid
 * picture onto a black canvas, tops up the zero line, and draws the model's points as squares
 * joined by a line. A focus ring marks the selected point. Mouse events pass through to the parent
 * editor. Keys either move the selection or move, insert or delete points through the model, and
 * keys it does not use go on to the editor.
 */
#include "ui/curves/CurveGraph.h"

#include "core/curves/CurveGeometry.h"
#include "core/layout/CurveEditorLayouts.h"
#include "ui/kit/CoreText.h"
#include "ui/kit/PictureLibrary.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>

namespace tunerhub {
namespace {

const QColor kPointColour(0, 0, 250);
const QColor kLineColour(0, 250, 0);
const QColor kGridColour(0, 128, 67); // the grid picture's lines
constexpr int kPointSquare = 6;
constexpr int kZeroLineHalf = 1; // the thick lines are three pixels wide
constexpr int kSmallStep = 1;
constexpr int kLargeStep = 5;

} // namespace

CurveGraph::CurveGraph(const CurveEditorLayout& layout, CurveEditorModel& model, QWidget* parent)
    : QWidget(parent), m_layout(layout), m_model(model),
      m_grid(PictureLibrary::picture(layout.gridPicture).toImage()) {
    // Placed in plain pixels, the same units the editor adds to axis label positions.
    setGeometry(layout.graphLeft, layout.graphTop, layout.graphWidth, layout.graphHeight);
    setFocusPolicy(Qt::StrongFocus);
    // Presses, drags and releases are the editor's: it maps them from its own pixels.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(coreText("CurveEditor", layout.curveName));
    describeCurve();
}

void CurveGraph::describeCurve() {
    // Set only when the text differs, so a repeated refresh does not announce the same description
    // again.
    const QString description = shown(m_model.pointsMessage());
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void CurveGraph::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(coreText("CurveEditor", m_layout.curveName));
        describeCurve();
    }
    QWidget::changeEvent(event);
}

void CurveGraph::paintEvent(QPaintEvent*) {
    // Each paint draws on a fresh copy, so nothing of an earlier curve stays on the grid.
    QImage canvas(size(), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    const CurveGeometry geometry(m_layout.kind);
    QPolygon line;
    for (const CurvePoint& point : m_model.points()) {
        const PixelPoint pixel = geometry.toGraph(point);
        line << QPoint(pixel.x, pixel.y);
    }
    {
        QPainter painter(&canvas);
        if (!m_grid.isNull()) {
            painter.drawImage(QPoint(0, 0), m_grid);
            // The picture holds only the top row of the zero line; the rest is drawn in its colour.
            const int zeroRow = geometry.rowOf(0);
            painter.fillRect(
                QRect(0, m_grid.height(), width(), zeroRow + kZeroLineHalf + 1 - m_grid.height()),
                kGridColour);
        }
        // The first and last points get no square; only inner points are marked.
        for (qsizetype i = 1; i + 1 < line.size(); ++i)
            painter.fillRect(QRect(line[i] - QPoint(kPointSquare / 2, kPointSquare / 2),
                                   QSize(kPointSquare, kPointSquare)),
                             kPointColour);
        painter.setPen(QPen(kLineColour, 1, Qt::SolidLine));
        painter.drawPolyline(line);
    }

    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), canvas, QRect(QPoint(0, 0), size()));
    if (hasFocus()) {
        // The keyboard's place: a dotted ring round the selected point.
        const std::span<const CurvePoint> points = m_model.points();
        // Guards against a selection past the end of the points.
        if (m_model.selectedPoint() < points.size()) {
            const PixelPoint pixel = geometry.toGraph(points[m_model.selectedPoint()]);
            painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
            painter.drawRect(QRect(pixel.x - 5, pixel.y - 5, 10, 10));
        }
    }
}

void CurveGraph::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(*event)) {
        // Enter and Escape belong to the editor (OK and CANCEL).
        event->ignore();
        return;
    }
    event->accept();
}

bool CurveGraph::handleKey(const QKeyEvent& event) {
    // The keypad flag is dropped, so keypad arrows act like the main ones.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Any of Ctrl, Alt or Shift makes the arrows move the point instead of the selection; Shift
    // moves 5 units instead of 1.
    const bool moves = (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) != 0;
    const int step = (modifiers & Qt::ShiftModifier) != 0 ? kLargeStep : kSmallStep;
    const std::uint32_t selected = m_model.selectedPoint();
    switch (event.key()) {
    case Qt::Key_Left:
        if (moves)
            m_model.moveSelectedBy(-step, 0);
        else if (selected > 0)
            m_model.selectPoint(selected - 1);
        return true;
    case Qt::Key_Right:
        if (moves)
            m_model.moveSelectedBy(step, 0);
        else
            m_model.selectPoint(selected + 1);
        return true;
    case Qt::Key_Up:
        if (moves)
            m_model.moveSelectedBy(0, step);
        // Without a modifier, Up and Down report unhandled, so the event goes on to the editor.
        return moves;
    case Qt::Key_Down:
        if (moves)
            m_model.moveSelectedBy(0, -step);
        return moves;
    case Qt::Key_Insert:
        m_model.insertAfterSelected();
        return true;
    case Qt::Key_Delete:
        m_model.deleteSelected();
        return true;
    default:
        // Unhandled keys, Enter and Escape among them, are ignored and reach the editor's
        // keyPressEvent.
        return false;
    }
}

} // namespace tunerhub
