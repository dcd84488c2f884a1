/*
 * Shows a car line and a notes box, prefilled from the caller's text. The dialog stores nothing
 * itself, so the caller reads car() and notes() after exec and decides what to keep.
 */
#include "ui/window/SetUpNotesDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tunerhub {

SetUpNotesDialog::SetUpNotesDialog(const QString& car, const QString& notes, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Set-up Notes"));
    m_car = new QLineEdit(car, this);
    m_car->setAccessibleName(tr("Car"));
    m_notes = new QPlainTextEdit(notes, this);
    m_notes->setAccessibleName(tr("Notes"));
    // Tab leaves the notes for the buttons; it is not typed into them.
    m_notes->setTabChangesFocus(true);
    m_notes->setMinimumSize(360, 140);
    auto* form = new QFormLayout;
    // The ampersands make Alt+C and Alt+N focus the field on that row.
    form->addRow(tr("&Car:"), m_car);
    form->addRow(tr("&Notes:"), m_notes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// Read live from the box, so the value includes edits up to the moment of the call.
QString SetUpNotesDialog::car() const {
    return m_car->text();
}

QString SetUpNotesDialog::notes() const {
    return m_notes->toPlainText();
}

} // namespace tunerhub
