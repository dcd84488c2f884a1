#pragma once

#include <QDialog>

namespace tunerhub {

// A short guide to the program: connecting, the pages, presets, files, firmware and DemoMode.
class HelpGuide : public QDialog {
    Q_OBJECT
public:
    explicit HelpGuide(QWidget* parent = nullptr);
    static QString guideText();
};

} // namespace tunerhub
