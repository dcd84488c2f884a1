#pragma once

#include "v1/V1Settings.h"

#include <QImage>
#include <QWidget>

#include <utility>
#include <vector>

class QLabel;
class QLineEdit;

namespace tunerhub {

class CCownerDrawBton;
class SkinLibrary;
struct AppState;
struct ButtonContext;

// The screen of a first-generation controller: its eleven settings, a status line and its own
// pair of connection lamps. It keeps its own copy of the values it last showed.
class CV1Dlg : public QWidget {
    Q_OBJECT
public:
    CV1Dlg(AppState& state, const SkinLibrary& skins, const ButtonContext& buttons, QWidget* parent);

    void loadV1Defaults();
    void showV1Settings();
    void collectV1Settings();
    void v1SendDone();
    void setStatus(const QString& text);
    void repaintLamps();

    QString status() const;
    QString valueText(std::uint32_t V1Settings::*field) const;
    bool becShown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pushToControls();

    AppState& m_state;
    QImage m_background;
    V1Settings m_shown; // the values the screen last showed
    QLineEdit* valueBox(std::uint32_t V1Settings::*field) const;

    std::vector<std::pair<std::uint32_t V1Settings::*, QLineEdit*>> m_valueBoxes;
    QLabel* m_becLabel = nullptr;
    QLineEdit* m_status = nullptr;
    CCownerDrawBton* m_escLamp = nullptr;
    CCownerDrawBton* m_usbLamp = nullptr;
};

} // namespace tunerhub
