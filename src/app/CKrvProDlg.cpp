#include "app/CKrvProDlg.h"

#include "app/CAboutDlg.h"
#include "protocol/AppState.h"

#include <QAction>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>

namespace tunerhub {

CKrvProDlg::CKrvProDlg(AppState& state, QWidget* parent) : QMainWindow(parent), m_state(state) {
    setWindowTitle(QStringLiteral("Tuner Hub V8.0"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    // A fixed dialog: minimise box, no maximise box, not resizable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    m_client = new QWidget(this);
    m_client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(m_client);

    buildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

CKrvProDlg::~CKrvProDlg() = default;

void CKrvProDlg::buildMenu() {
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("File"));
    m_menu.importSettings = file->addAction(QStringLiteral("Inport ESC Data"));
    m_menu.exportSettings = file->addAction(QStringLiteral("Export Esc Data"));
    file->addSeparator();
    m_menu.exit = file->addAction(QStringLiteral("E&xit"));
    connect(m_menu.exit, &QAction::triggered, this, &QWidget::close);

    QMenu* device = bar->addMenu(QStringLiteral("Device"));
    m_menu.resetDefault = device->addAction(QStringLiteral("Reset Default"));
    m_menu.escSpeedController = device->addAction(QStringLiteral("ESC Speed Controller"));
    m_menu.lcdProgramBox = device->addAction(QStringLiteral("LCD Program Box"));

    m_menu.demoMode = bar->addAction(QStringLiteral("DemoMode"));

    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    m_menu.help = help->addAction(QStringLiteral("help"));
    // The desktop gives no system menu to add to; the about item sits under Help instead.
    help->addSeparator();
    m_menu.about = help->addAction(QStringLiteral("&About KrvPro..."));
    connect(m_menu.about, &QAction::triggered, this, &CKrvProDlg::showAbout);
}

void CKrvProDlg::showAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CKrvProDlg::restoreAndRaise() {
    setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | Qt::WindowActive);
    showNormal();
    raise();
    activateWindow();
}

void CKrvProDlg::keyPressEvent(QKeyEvent* event) {
    // The window is a dialog without a default button: Enter accepts it and Escape cancels it,
    // and both end the program.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        close();
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

} // namespace tunerhub
