/*
 * Draws the run-log chart and turns keys and the mouse into changes of the run it shows.
 * RunChartModel holds the runs, their axes and the selection. The widget maps the model's
 * fractions into plotArea's pixels and keeps m_pointed for the run under the mouse, which shownRun
 * prefers over the selection. Each change of the shown run goes through showRunChanged: it
 * refreshes the accessible description from details(), repaints and emits shownRunChanged.
 * Painting goes in layers: the panel, the caption column, the grid and labels, the highlight
 * bands, then the three series.
 */
#include "ui/kit/RunChart.h"

#include "ui/kit/CoreText.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tunerhub {
namespace {

// The skin's colours: its panels, their edges and captions, its racing blue and its orange.
const QColor kPanelTop(30, 38, 48);
const QColor kPanelBottom(18, 23, 30);
const QColor kPanelEdge(4, 6, 9);
const QColor kGrid(45, 52, 62);
const QColor kCaption(142, 156, 172);
const QColor kBlue(28, 122, 230);
const QColor kMotor(255, 138, 30);    // the skin's orange
const QColor kEsc(112, 190, 255);     // its light blue
const QColor kVoltage(214, 220, 227); // its silver

// The caption and the legend stand in a column on the left, so the plot has the chart's height.
constexpr double kTopMargin = 10;
constexpr double kBottomMargin = 10;
// Left and right label gutters sit beside the plot; with a 400 by 150 widget the plot starts at x
// 100 + 30 = 130 and is 400 - 130 - 36 = 234 wide and 150 - 20 = 130 high.
constexpr double kLeftLabels = 30;
constexpr double kRightLabels = 36;
constexpr double kCaptionLeft = 18;
constexpr double kLegendLeft = 12;
// The legend's words start at kLegendLeft + kLegendMarker, 26 px from the left edge;
// captionColumnNeeded measures from there.
constexpr double kLegendMarker = 14; // a marker and the room before its words
constexpr double kLegendRow = 16;
constexpr double kMarker = 3.5;
// Labels closer than this to the last one drawn are left out; their grid lines stay.
constexpr double kLabelSpacing = 12;

// The figure is taken as tenths of a volt and shown with one decimal: 115 gives "11.5".
QString volts(int tenths) {
    return QString::number(tenths / 10.0, 'f', 1);
}

QColor seriesColour(RunChart::Series series) {
    switch (series) {
    case RunChart::Series::MotorTemperature:
        return kMotor;
    case RunChart::Series::EscTemperature:
        return kEsc;
    case RunChart::Series::MinVoltage:
        // MinVoltage breaks out to the return after the switch, so every path returns a colour.
        break;
    }
    return kVoltage;
}

// Each series has a shape of its own, so the chart reads without its colours too.
void drawMarker(QPainter& painter, RunChart::Series series, const QPointF& at, double size) {
    const QColor colour = seriesColour(series);
    painter.setPen(QPen(colour, 1.5));
    switch (series) {
    case RunChart::Series::MotorTemperature:
        painter.setBrush(colour);
        painter.drawEllipse(at, size, size);
        return;
    case RunChart::Series::EscTemperature:
        painter.setBrush(colour);
        painter.drawRect(QRectF(at.x() - size, at.y() - size, 2 * size, 2 * size));
        return;
    // The voltage diamond is filled with the panel's dark colour, so it reads as hollow; its
    // corners lie size + 1 from the centre, 4.5 px for kMarker.
    case RunChart::Series::MinVoltage:
        break;
    }
    painter.setBrush(kPanelBottom);
    const double d = size + 1;
    painter.drawPolygon(
        QPolygonF({at + QPointF(0, -d), at + QPointF(d, 0), at + QPointF(0, d), at + QPointF(-d, 0)}));
}

// The caption font is the widget's font made bold and spaced, so it follows any change of the base
// font.
QFont captionFontOf(QFont font) {
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    return font;
}

QString changeLine(const FieldDifference& change) {
    return QStringLiteral("%1: %2 \u2192 %3")
        .arg(shown(change.shownCaption), shown(change.shownFrom), shown(change.shownTo));
}

} // namespace

RunChart::RunChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // An 11 px font for the labels, legend and caption; captionFontOf derives from it.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    setAccessibleName(tr("Run-log chart"));
    // An empty history first, so describe() already gives the "no runs kept yet" text before any
    // setHistory call.
    m_model.setHistory({});
    describe();
}

void RunChart::setHistory(std::span<const RunLogEntry> history) {
    m_model.setHistory(history);
    // A pointed index may not exist in the new history, so it is dropped and the words fall back
    // to the model's selection.
    m_pointed.reset();
    showRunChanged();
}

std::vector<RunChart::LegendItem> RunChart::legend() const {
    return {{Series::MotorTemperature, tr("Motor °C")},
            {Series::EscTemperature, tr("ESC °C")},
            {Series::MinVoltage, tr("Lowest V")}};
}

double RunChart::captionColumnNeeded() const {
    const QFontMetricsF metrics(font());
    // The widest of the caption (18 px in) and each legend line (26 px in), plus 4 px of room; it
    // is measured in the current language because the texts come from tr().
    double needed = kCaptionLeft + QFontMetricsF(captionFontOf(font())).horizontalAdvance(tr("RUN LOG"));
    for (const LegendItem& item : legend())
        needed = std::max(needed, kLegendLeft + kLegendMarker + metrics.horizontalAdvance(item.text));
    return needed + 4;
}

QRectF RunChart::plotArea() const {
    const double left = kCaptionColumn + kLeftLabels;
    // The width subtracts both label gutters; the height drops 10 px at the top and the bottom.
    return QRectF(left, kTopMargin, width() - left - kRightLabels, height() - kTopMargin - kBottomMargin);
}

std::vector<QPointF> RunChart::points(Series series) const {
    const QRectF plot = plotArea();
    std::vector<QPointF> at;
    for (std::size_t i = 0; i < m_model.points().size(); ++i) {
        const RunFigures& figures = m_model.points()[i].figures;
        double fraction = 0;
        switch (series) {
        case Series::MotorTemperature:
            fraction = m_model.temperatureAxis().fraction(figures.maxMotorTemperature);
            break;
        case Series::EscTemperature:
            fraction = m_model.temperatureAxis().fraction(figures.maxEscTemperature);
            break;
        case Series::MinVoltage:
            fraction = m_model.voltageAxis().fraction(figures.minBatteryVoltage);
            break;
        }
        // Higher values sit higher: the y coordinate is the plot's bottom minus the axis fraction
        // times the height, while x comes from the model's position of run i across the plot.
        at.emplace_back(plot.left() + m_model.across(i) * plot.width(),
                        plot.bottom() - fraction * plot.height());
    }
    return at;
}

std::optional<std::size_t> RunChart::runAt(double x) const {
    const QRectF plot = plotArea();
    // Outside the plot no run is pointed at, which also clears m_pointed as the mouse moves into a
    // gutter. Inside, x is turned into a fraction: x 169 with the plot at 130 and 234 wide gives
    // 1/6.
    if (x < plot.left() || x > plot.right())
        return std::nullopt;
    return m_model.pointAt((x - plot.left()) / plot.width());
}

std::optional<std::size_t> RunChart::shownRun() const {
    // The mouse wins over the selection while it points at a run.
    return m_pointed ? m_pointed : m_model.selected();
}

QString RunChart::details() const {
    const std::vector<RunChartPoint>& runs = m_model.points();
    if (runs.empty())
        return tr("No runs kept yet. Each read of a controller keeps the run it reports.");
    const std::optional<std::size_t> shown = shownRun();
    if (!shown)
        return tr("The last runs, oldest on the left: motor and ESC temperature against the left axis (°C), "
                  "the battery's lowest voltage against the right (V). Left and Right choose a run, Home "
                  "and End the first and the last.");
    // Three texts are possible: no runs at all, no run shown (the usage hint), or the shown run's
    // date, figures and set-up changes.
    const RunChartPoint& run = runs[*shown];
    QString text = tr("Run of %1").arg(QString::fromStdString(run.date)) + QLatin1Char('\n');
    text += tr("Motor %1 °C, ESC %2 °C, battery down to %3 V, %4 rpm")
                .arg(run.figures.maxMotorTemperature)
                .arg(run.figures.maxEscTemperature)
                .arg(volts(static_cast<int>(run.figures.minBatteryVoltage)))
                .arg(run.figures.maxMotorRpm * 1000);
    text += QStringLiteral("\n\n");
    // The first run kept has nothing before it to compare with, so it gets a sentence of its own
    // whatever its changes list holds.
    if (run.first)
        return text + tr("The first run kept: there is none before it to compare with.");
    if (run.changes.empty())
        return text + tr("The set-up was the same as on the run before.");
    text += tr("Changed since the run before:");
    for (const FieldDifference& change : run.changes)
        text += QLatin1Char('\n') + changeLine(change);
    return text;
}

void RunChart::showRunChanged() {
    // The accessible description is renewed before the signal, so a listener that reads it in
    // answer sees the new run.
    describe();
    update();
    emit shownRunChanged();
}

void RunChart::describe() {
    setAccessibleDescription(details());
}

void RunChart::keyPressEvent(QKeyEvent* event) {
    using Key = RunChartModel::Key;
    std::optional<Key> key;
    switch (event->key()) {
    case Qt::Key_Left:
        key = Key::Previous;
        break;
    case Qt::Key_Right:
        key = Key::Next;
        break;
    case Qt::Key_Home:
        key = Key::First;
        break;
    case Qt::Key_End:
        key = Key::Last;
        break;
    default:
        // Other keys go to QWidget, so Tab and the like still move focus.
        QWidget::keyPressEvent(event);
        return;
    }
    // The keyboard takes over from the mouse.
    const bool wasPointed = m_pointed.has_value();
    m_pointed.reset();
    // A repaint is also needed when only the pointed run was dropped, because the shown run falls
    // back to the selection even when press returns false.
    if (m_model.press(*key) || wasPointed)
        showRunChanged();
    event->accept();
}

void RunChart::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<std::size_t> pointed = runAt(event->position().x());
    // The words are renewed only when the slot under the mouse changes, not on every move.
    // setMouseTracking in the constructor delivers moves with no button held.
    if (pointed != m_pointed) {
        m_pointed = pointed;
        showRunChanged();
    }
    QWidget::mouseMoveEvent(event);
}

void RunChart::mousePressEvent(QMouseEvent* event) {
    if (const std::optional<std::size_t> run = runAt(event->position().x());
        run && m_model.selected() != run) {
        m_model.select(*run);
        showRunChanged();
    }
    QWidget::mousePressEvent(event);
}

void RunChart::leaveEvent(QEvent* event) {
    // Once the mouse leaves the widget, the words go back to the selected run.
    if (m_pointed) {
        m_pointed.reset();
        showRunChanged();
    }
    QWidget::leaveEvent(event);
}

void RunChart::focusInEvent(QFocusEvent* event) {
    // Repainting draws or removes the dotted focus frame that paintEvent draws only while the
    // widget has focus.
    update();
    QWidget::focusInEvent(event);
}

void RunChart::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void RunChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The accessible name and description are translated again; the legend and captions are
        // translated afresh at each paint.
        setAccessibleName(tr("Run-log chart"));
        showRunChanged();
    }
    QWidget::changeEvent(event);
}

void RunChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A half-pixel inset puts the 1 px edge on pixel centres, so it stays sharp with antialiasing.
    const QRectF panel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(panel.topLeft(), panel.bottomLeft());
    fill.setColorAt(0, kPanelTop);
    fill.setColorAt(1, kPanelBottom);
    painter.setPen(QPen(kPanelEdge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(panel, 6, 6);
    if (hasFocus()) {
        painter.setPen(QPen(kEsc, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(panel.adjusted(2, 2, -2, -2), 5, 5);
    }

    // The caption as the skin writes its own: a blue mark, then the words in its grey; the legend
    // below it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBlue);
    painter.drawRect(QRectF(10, 7, 3, 11));
    painter.setFont(captionFontOf(font()));
    painter.setPen(kCaption);
    painter.drawText(QRectF(kCaptionLeft, 2, kCaptionColumn - kCaptionLeft, 20),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("RUN LOG"));
    painter.setFont(font());
    // The first legend row is centred at y 34, then 50 and 66.
    double y = 26 + kLegendRow / 2;
    for (const LegendItem& item : legend()) {
        drawMarker(painter, item.series, QPointF(kLegendLeft + 4, y), 3);
        painter.setPen(kCaption);
        painter.drawText(QRectF(kLegendLeft + kLegendMarker, y - kLegendRow / 2, kCaptionColumn, kLegendRow),
                         Qt::AlignLeft | Qt::AlignVCenter, item.text);
        y += kLegendRow;
    }

    const QRectF plot = plotArea();
    const std::vector<RunChartPoint>& runs = m_model.points();
    // Without runs the usage text takes the plot's place and no axes are drawn; this also keeps
    // the slot width below from dividing by zero.
    if (runs.empty()) {
        painter.setPen(kCaption);
        painter.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap, details());
        return;
    }

    // The grid at the temperature axis's values; the voltage's values on the right edge.
    const RunChartAxis& temperature = m_model.temperatureAxis();
    const RunChartAxis& voltage = m_model.voltageAxis();
    // Starting 12 px below the bottom lets the first tick at the bottom edge be labelled. With
    // ticks at y 140, 133 and 120, 140 is labelled, 133 is only 7 px higher and is skipped, and
    // 120 is labelled.
    double labelled = plot.bottom() + kLabelSpacing;
    for (const int value : temperature.ticks()) {
        const double at = plot.bottom() - temperature.fraction(value) * plot.height();
        painter.setPen(QPen(kGrid, 1));
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        if (labelled - at < kLabelSpacing)
            continue;
        labelled = at;
        painter.setPen(kCaption);
        painter.drawText(QRectF(kCaptionColumn, at - 8, kLeftLabels - 5, 16),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    labelled = plot.bottom() + kLabelSpacing;
    for (const int value : voltage.ticks()) {
        const double at = plot.bottom() - voltage.fraction(value) * plot.height();
        painter.setPen(QPen(kVoltage, 1));
        // Voltage has only short 3 px ticks at the right edge, so its values do not draw a second
        // grid over the temperature one.
        painter.drawLine(QPointF(plot.right(), at), QPointF(plot.right() + 3, at));
        if (labelled - at < kLabelSpacing)
            continue;
        labelled = at;
        painter.setPen(kCaption);
        painter.drawText(QRectF(plot.right() + 5, at - 8, kRightLabels - 6, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, volts(value));
    }

    // The selected run's slot, and the one the mouse points at.
    const double slot = plot.width() / static_cast<double>(runs.size());
    const auto band = [&](std::size_t run, int alpha) {
        QColor colour = kBlue;
        colour.setAlpha(alpha);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(
            QRectF(plot.left() + slot * static_cast<double>(run), plot.top(), slot, plot.height()));
    };
    if (m_model.selected())
        band(*m_model.selected(), 110);
    // The pointed band is fainter and is skipped over the selected one, so the two are not
    // stacked.
    if (m_pointed && m_pointed != m_model.selected())
        band(*m_pointed, 50);

    // Voltage is drawn first and motor temperature last, so the motor line and markers sit on top
    // where they cross.
    for (const Series series : {Series::MinVoltage, Series::EscTemperature, Series::MotorTemperature}) {
        const std::vector<QPointF> at = points(series);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(
            QPen(seriesColour(series), 1.5, series == Series::MinVoltage ? Qt::DashLine : Qt::SolidLine));
        painter.drawPolyline(at.data(), static_cast<int>(at.size()));
        for (const QPointF& point : at)
            drawMarker(painter, series, point, kMarker);
    }
}

} // namespace tunerhub
