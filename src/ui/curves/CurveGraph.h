#pragma once

#include "core/curves/CurveEditorModel.h"

#include <QImage>
#include <QWidget>

namespace tunerhub {

struct CurveEditorLayout;

// The graph of a curve editor: a fresh copy of the grid picture with the curve drawn on it, and
// the keyboard's way to edit the curve. Mouse events pass through to the editor, which maps them
// in its own pixels.
class CurveGraph : public QWidget {
    Q_OBJECT
public:
    CurveGraph(const CurveEditorLayout& layout, CurveEditorModel& model, QWidget* parent);

    // Tells screen readers what the curve now is.
    void describeCurve();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool handleKey(const QKeyEvent& event);

    const CurveEditorLayout& m_layout;
    CurveEditorModel& m_model;
    QImage m_grid;
};

} // namespace tunerhub
