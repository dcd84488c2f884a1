#pragma once

#include <QDialog>

#include <vector>

class QTableWidget;

namespace tunerhub {

// A settings file beside the pages and the controller: only the rows that differ, by caption,
// with their option texts and curves as point lists. "Load into pages" does what Import does.
class CompareDialog : public QDialog {
    Q_OBJECT
public:
    struct Row {
        QString caption;
        QString file;
        QString pages;
        QString controller; // empty while the controller is not known
    };

    CompareDialog(const QString& fileName, const std::vector<Row>& rows, QWidget* parent);

    QTableWidget* table() const { return m_table; }

signals:
    void loadRequested();

private:
    QTableWidget* m_table = nullptr;
};

} // namespace tunerhub
