#pragma once

#include "core/files/RunLogEntry.h"

#include <QDialog>

#include <span>

class QPlainTextEdit;
class QPushButton;

namespace tunerhub {

class RunChart;

// File > Run Log...: the chart of the last runs kept, with or without a controller, the chosen
// run described below it, and "Export Run Log...".
class RunLogDialog : public QDialog {
    Q_OBJECT
public:
    explicit RunLogDialog(QWidget* parent);

    void showRunHistory(std::span<const RunLogEntry> history);
    RunChart* chart() const { return m_chart; }
    QPlainTextEdit* details() const { return m_details; }
    QPushButton* exportButton() const { return m_export; }

signals:
    void exportRunLogRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    RunChart* m_chart = nullptr;
    QPlainTextEdit* m_details = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace tunerhub
