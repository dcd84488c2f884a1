#include "ui/pages/RunLogPage.h"

#include "ui/kit/RunChart.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tunerhub {
namespace {

// Below the skin's two panels, in the page's pixels: the chart under LAST RUN, the button under HELP.
// The window shows the page down to 426 pixels.
const QRect kChartRect(74, 340, 512, 84);
const QRect kExportRect(598, 366, 174, 28);

} // namespace

RunLogPage::RunLogPage(Session& session, std::function<bool()> browsing, const SkinLibrary& skins,
                       QWidget* parent)
    : SettingsPageWidget(SettingsPage::Data, session, std::move(browsing), skins, parent) {
    m_chart = new RunChart(this);
    m_chart->setGeometry(kChartRect);
    m_chart->installEventFilter(this);
    connect(m_chart, &RunChart::shownRunChanged, this, &RunLogPage::describeShownRun);

    m_export = new QPushButton(tr("Export Run Log..."), this);
    m_export->setGeometry(kExportRect);
    m_export->setFocusPolicy(Qt::StrongFocus);
    connect(m_export, &QPushButton::clicked, this, &RunLogPage::exportRunLogRequested);

    // After the four boxes: the chart, then its export.
    QWidget* last = valueBox(&EscSettings::maxMotorRpm);
    setTabOrder(last, m_chart);
    setTabOrder(m_chart, m_export);
}

void RunLogPage::showRunHistory(std::span<const RunLogEntry> history) {
    m_chart->setHistory(history);
}

// The help box speaks of the chart while the chart has the keyboard or the mouse points at a run.
void RunLogPage::describeShownRun() {
    if (m_chart->hasFocus() || (m_chart->underMouse() && m_chart->shownRun()))
        setHelpText(m_chart->details());
}

bool RunLogPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_chart && event->type() == QEvent::FocusIn) {
        hideOptionLists();
        setHelpText(m_chart->details());
    }
    return SettingsPageWidget::eventFilter(watched, event);
}

void RunLogPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_export->setText(tr("Export Run Log..."));
    SettingsPageWidget::changeEvent(event);
}

} // namespace tunerhub
