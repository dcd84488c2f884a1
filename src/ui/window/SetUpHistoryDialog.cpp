/*
 * Lists the prepared entry strings and reports the chosen row through compareRequested or
 * loadRequested. The dialog holds only text, so the receiver maps the row back to its own data.
 */
#include "ui/window/SetUpHistoryDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tunerhub {

SetUpHistoryDialog::SetUpHistoryDialog(const QStringList& entries, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Set-up History"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(entries.isEmpty() ? tr("No set-up has been replaced yet.")
                                                   : tr("What the controller held before each send:"),
                                 this));
    m_list = new QListWidget(this);
    m_list->addItems(entries);
    m_list->setAccessibleName(tr("Set-ups kept"));
    m_list->setMinimumSize(640, 300);
    // The first row starts selected, so the buttons act on the newest entry at once; with no
    // entries, no row is current.
    m_list->setCurrentRow(entries.isEmpty() ? -1 : 0);
    layout->addWidget(m_list);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* compare = buttons->addButton(tr("Compare..."), QDialogButtonBox::ActionRole);
    QPushButton* load = buttons->addButton(tr("Load into pages"), QDialogButtonBox::ActionRole);
    // With no entries both buttons stay disabled, so a row of -1 is not emitted from an empty
    // list.
    compare->setEnabled(!entries.isEmpty());
    load->setEnabled(!entries.isEmpty());
    connect(compare, &QPushButton::clicked, this, [this] { emit compareRequested(m_list->currentRow()); });
    connect(load, &QPushButton::clicked, this, [this] { emit loadRequested(m_list->currentRow()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace tunerhub
