#pragma once

#include "core/present/RunChartModel.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <span>
#include <vector>

namespace tunerhub {

// The chart of the last runs: motor and controller temperature against the left axis, the
// battery's lowest voltage against the right, one point per run, oldest on the left. The core's
// model decides what is shown; the widget draws it in the skin's colours and forwards the keys
// and the mouse. Left and Right (Home and End) select a run; pointing at a run shows it without
// selecting it. The run shown is described in words for the help box and for screen readers.
class RunChart : public QWidget {
    Q_OBJECT
public:
    enum class Series { MotorTemperature, EscTemperature, MinVoltage };
    // The column on the left that holds the caption and the legend, in pixels.
    static constexpr double kCaptionColumn = 100;

    explicit RunChart(QWidget* parent);

    void setHistory(std::span<const RunLogEntry> history);
    const RunChartModel& model() const { return m_model; }

    // Where each run's point of `series` is drawn, in the widget's pixels, oldest first.
    std::vector<QPointF> points(Series series) const;
    // The run the words are about: the one the mouse points at, else the one selected.
    std::optional<std::size_t> shownRun() const;
    // The shown run in the language in use: its date, its figures and what changed in the set-up
    // since the run before; without one, how to choose a run (or that none is kept yet).
    QString details() const;
    // The width the caption and the legend need in the language in use.
    double captionColumnNeeded() const;

signals:
    // Another run is shown (or the history changed); details() says it anew.
    void shownRunChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct LegendItem {
        Series series;
        QString text;
    };
    std::vector<LegendItem> legend() const;
    QRectF plotArea() const;
    // The run whose slot lies under `x`, when `x` is within the plot.
    std::optional<std::size_t> runAt(double x) const;
    void showRunChanged();
    void describe();

    RunChartModel m_model;
    std::optional<std::size_t> m_pointed; // under the mouse
};

} // namespace tunerhub
