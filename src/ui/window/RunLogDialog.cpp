/*
 * Builds the run-log dialog: a RunChart above a read-only box that describes the run the chart
 * shows, with Export and Close buttons below. The text box follows the chart's shownRunChanged
 * signal. Export only re-emits as exportRunLogRequested, so the owner does the export.
 * showRunHistory hands new entries to the chart and enables Export only when there are any.
 */
#include "ui/window/RunLogDialog.h"

#include "ui/kit/RunChart.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tunerhub {

RunLogDialog::RunLogDialog(QWidget* parent) : QDialog(parent) {
    m_chart = new RunChart(this);
    m_chart->setMinimumSize(640, 220);
    m_details = new QPlainTextEdit(this);
    m_details->setReadOnly(true);
    m_details->setFixedHeight(120);
    m_details->setTabChangesFocus(true);
    auto* buttons = new QDialogButtonBox(this);
    // The button is added with an empty label because retranslate sets its text, which lets a
    // language change relabel it.
    m_export = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    m_close = buttons->addButton(QDialogButtonBox::Close);
    connect(m_export, &QPushButton::clicked, this, &RunLogDialog::exportRunLogRequested);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_details);
    layout->addWidget(buttons);
    connect(m_chart, &RunChart::shownRunChanged, this,
            [this] { m_details->setPlainText(m_chart->details()); });
    // The text box is filled once here because the connection above only covers later changes of
    // the shown run.
    m_details->setPlainText(m_chart->details());
    retranslate();
    m_chart->setFocus();
}

void RunLogDialog::showRunHistory(std::span<const RunLogEntry> history) {
    m_chart->setHistory(history);
    m_export->setEnabled(!history.empty());
}

void RunLogDialog::retranslate() {
    setWindowTitle(tr("Run Log"));
    m_details->setAccessibleName(tr("The chosen run"));
    m_export->setText(tr("Export Run Log..."));
    m_close->setText(tr("Close"));
}

void RunLogDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace tunerhub
