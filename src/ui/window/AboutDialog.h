#pragma once

#include <QDialog>

namespace tunerhub {

// The about box: the program icon, one line of text and OK.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace tunerhub
