#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace tunerhub {

// File > Set-up Notes...: the car a set-up is for and free notes, kept in its readable copy.
class SetUpNotesDialog : public QDialog {
    Q_OBJECT
public:
    SetUpNotesDialog(const QString& car, const QString& notes, QWidget* parent);

    QString car() const;
    QString notes() const;
    QLineEdit* carBox() const { return m_car; }
    QPlainTextEdit* notesBox() const { return m_notes; }

private:
    QLineEdit* m_car = nullptr;
    QPlainTextEdit* m_notes = nullptr;
};

} // namespace tunerhub
