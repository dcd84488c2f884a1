#pragma once

#include <QDialog>

#include <vector>

class QListWidget;

namespace tunerhub {

// The set-up history: the copies kept before sends, newest first, by date with what changed in
// each; a chosen copy can be compared or loaded into the pages.
class SetUpHistoryDialog : public QDialog {
    Q_OBJECT
public:
    explicit SetUpHistoryDialog(const QStringList& entries, QWidget* parent);

    QListWidget* list() const { return m_list; }

signals:
    void compareRequested(int entry);
    void loadRequested(int entry);

private:
    QListWidget* m_list = nullptr;
};

} // namespace tunerhub
