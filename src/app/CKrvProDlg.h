#pragma once

#include <QMainWindow>

class QAction;

namespace tunerhub {

struct AppState;

// The program's only top-level window: a fixed-size skinned client area under the menu bar.
class CKrvProDlg : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 848;
    static constexpr int kClientHeight = 584;

    explicit CKrvProDlg(AppState& state, QWidget* parent = nullptr);
    ~CKrvProDlg() override;

    // A later start of the program asked this copy to come to the front.
    void restoreAndRaise();

    QWidget* clientArea() const { return m_client; }

    // The menu commands, for the parts of the program that act on them.
    struct Menu {
        QAction* importSettings = nullptr; // "Inport ESC Data"
        QAction* exportSettings = nullptr; // "Export Esc Data"
        QAction* exit = nullptr;
        QAction* resetDefault = nullptr;
        QAction* escSpeedController = nullptr;
        QAction* lcdProgramBox = nullptr;
        QAction* demoMode = nullptr;
        QAction* help = nullptr;
        QAction* about = nullptr; // "&About KrvPro..."
    };
    const Menu& menu() const { return m_menu; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenu();
    void showAbout();

    AppState& m_state;
    QWidget* m_client = nullptr;
    Menu m_menu;
};

} // namespace tunerhub
