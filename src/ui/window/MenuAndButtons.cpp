// The window's fixed layout: the menu, the picture buttons at their places and the lamp captions.

#include "ui/window/MainWindow.h"

#include "core/layout/ButtonPictures.h"
#include "core/layout/WindowLayouts.h"
#include "ui/kit/DialogUnits.h"
#include "ui/kit/SkinLabel.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>

namespace tunerhub {

void MainWindow::buildMenu() {
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("File"));
    m_menu.importSettings = file->addAction(QStringLiteral("Import ESC Data"));
    m_menu.exportSettings = file->addAction(QStringLiteral("Export Esc Data"));
    // Keyboard users reach the settings files without the menu bar too.
    m_menu.importSettings->setShortcut(QKeySequence::Open);
    m_menu.exportSettings->setShortcut(QKeySequence::Save);
    connect(m_menu.importSettings, &QAction::triggered, this, &MainWindow::onImportEscData);
    connect(m_menu.exportSettings, &QAction::triggered, this, &MainWindow::onExportEscData);
    m_menu.compareWithFile = file->addAction(QStringLiteral("Compare with File..."));
    connect(m_menu.compareWithFile, &QAction::triggered, this, &MainWindow::onCompareWithFile);
    m_menu.setUpHistory = file->addAction(QStringLiteral("Set-up History..."));
    connect(m_menu.setUpHistory, &QAction::triggered, this, &MainWindow::onSetUpHistory);
    file->addSeparator();
    m_menu.exit = file->addAction(QStringLiteral("E&xit"));
    connect(m_menu.exit, &QAction::triggered, this, &QWidget::close);

    QMenu* device = bar->addMenu(QStringLiteral("Device"));
    m_menu.resetDefault = device->addAction(QStringLiteral("Reset Default"));
    connect(m_menu.resetDefault, &QAction::triggered, this, &MainWindow::onResetDefault);
    m_menu.escSpeedController = device->addAction(QStringLiteral("ESC Speed Controller"));
    m_menu.lcdProgramBox = device->addAction(QStringLiteral("LCD Program Box"));
    connect(m_menu.escSpeedController, &QAction::triggered, this, &MainWindow::onEscSpeedController);
    connect(m_menu.lcdProgramBox, &QAction::triggered, this, &MainWindow::onLcdProgramBox);

    m_menu.demoMode = bar->addAction(QStringLiteral("DemoMode"));
    m_menu.demoMode->setCheckable(true);
    connect(m_menu.demoMode, &QAction::triggered, this, &MainWindow::toggleDemoMode);

    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    m_menu.help = help->addAction(QStringLiteral("help"));
    connect(m_menu.help, &QAction::triggered, this, &MainWindow::showHelp);
    // The desktop gives no system menu to add to; the about item sits under Help instead.
    help->addSeparator();
    m_menu.about = help->addAction(QStringLiteral("&About Tuner Hub..."));
    connect(m_menu.about, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::buildControls() {
    for (const ButtonPlace& place : kMainWindowLayout.buttons) {
        auto* button = new PictureButton(place.id, m_buttonContext, m_client);
        button->setGeometry(duRect(place.rect));
        button->hide();
        m_buttons[place.id] = button;
    }
    // The language tabs are pictures only: there is no language switch.
    for (int id : {ButtonId::English, ButtonId::Chinese}) {
        m_buttons[id]->setEnabled(false);
        m_buttons[id]->show();
    }
    m_buttons[ButtonId::EscLamp]->show();
    m_buttons[ButtonId::UsbLamp]->show();

    connect(m_buttons[ButtonId::Firmware], &QAbstractButton::clicked, this, &MainWindow::onFirmwareClicked);
    for (std::uint32_t number = Page::General; number <= Page::Data; ++number)
        connect(m_buttons[buttonOfPage(number)], &QAbstractButton::clicked, this,
                [this, number] { onSettingsPageClicked(number); });
    connect(m_buttons[ButtonId::Apply], &QAbstractButton::clicked, this, &MainWindow::onApplyClicked);
    connect(m_buttons[ButtonId::Default], &QAbstractButton::clicked, this, &MainWindow::onDefaultClicked);

    auto makeLampLabel = [this](const QString& text, const QRect& place) {
        auto* label = new QLabel(text, m_client);
        label->setGeometry(place);
        label->setAlignment(Qt::AlignCenter);
        // White text standing directly on the background bitmap.
        putOnSkin(*label);
        QFont font = label->font();
        font.setPixelSize(13);
        font.setBold(true);
        label->setFont(font);
        return label;
    };
    m_escLabel = makeLampLabel(QStringLiteral("ESC"), duRect(kMainWindowLayout.escCaption));
    m_usbLabel = makeLampLabel(QStringLiteral("USB"), duRect(kMainWindowLayout.usbCaption));
}

} // namespace tunerhub
