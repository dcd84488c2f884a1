/*
 * Adds a set-up's car and notes, one line each, to a comparison dialog as a word-wrapped
 * plain-text label under its summary. Nothing is added when both are empty or the dialog's layout
 * is not a box layout.
 */
#include "ui/window/CompareNotes.h"

#include "ui/window/CompareDialog.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>

namespace tunerhub {

void showCompareNotes(CompareDialog& dialog, const SetUpNotes& notes) {
    QStringList lines;
    // Translated in the dialog's own context, so these lines share its translations.
    if (!notes.car.empty())
        lines << QCoreApplication::translate("tunerhub::CompareDialog", "Car: %1")
                     .arg(QString::fromStdString(notes.car));
    if (!notes.notes.empty())
        lines << QCoreApplication::translate("tunerhub::CompareDialog", "Notes: %1")
                     .arg(QString::fromStdString(notes.notes));
    auto* layout = qobject_cast<QBoxLayout*>(dialog.layout());
    if (lines.isEmpty() || layout == nullptr)
        return;
    auto* label = new QLabel(lines.join(QLatin1Char('\n')), &dialog);
    label->setObjectName(QStringLiteral("notes"));
    label->setWordWrap(true);
    // Plain text, so markup-like characters in a note show as typed.
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(label->text());
    // Under the summary line, above the table.
    layout->insertWidget(1, label);
}

} // namespace tunerhub
