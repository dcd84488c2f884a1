#pragma once

#include <QDialog>

namespace tunerhub {

// The about box: the program icon, one line of text and OK.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace tunerhub
