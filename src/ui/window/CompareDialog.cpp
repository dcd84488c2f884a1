/*
 * Lays out a comparison already worked out elsewhere: a summary line, a read-only four-column
 * table of setting, file, pages and controller texts, and a button box with Close and Load into
 * pages. Load emits loadRequested, and since it has the accept role the box also emits accepted,
 * which accepts the dialog.
 */
#include "ui/window/CompareDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tunerhub {

CompareDialog::CompareDialog(const QString& fileName, const std::vector<Row>& rows, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Compare with %1").arg(QFileInfo(fileName).fileName()));
    auto* layout = new QVBoxLayout(this);
    // No rows means the file, pages and controller agree; otherwise the count is shown, so three
    // rows give "3 fields differ.".
    auto* summary = new QLabel(rows.empty() ? tr("The file, the pages and the controller agree.")
                                            : QStringLiteral("%1 fields differ.").arg(rows.size()),
                               this);
    layout->addWidget(summary);

    // One table row per given row, in the given order; the vertical header is hidden and no cell
    // can be edited.
    m_table = new QTableWidget(static_cast<int>(rows.size()), 4, this);
    m_table->setHorizontalHeaderLabels({tr("Setting"), tr("File"), tr("Pages"), tr("Controller")});
    m_table->setAccessibleName(tr("Differences"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        // An empty controller text leaves that cell blank, which is the case while the controller
        // is not known.
        const QString texts[] = {row.caption, row.file, row.pages, row.controller};
        for (int column = 0; column < 4; ++column)
            m_table->setItem(i, column, new QTableWidgetItem(texts[column]));
    }
    m_table->resizeColumnsToContents();
    m_table->setMinimumSize(720, 320);
    layout->addWidget(m_table);

    // Close rejects the dialog; whoever opens it decides what closing does to it.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* load = buttons->addButton(tr("Load into pages"), QDialogButtonBox::AcceptRole);
    connect(load, &QPushButton::clicked, this, &CompareDialog::loadRequested);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace tunerhub
