// The window's fixed layout: the menu, the picture buttons at their places and the lamp captions,
// and the language tabs.

#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "core/layout/ButtonPictures.h"
#include "core/layout/WindowLayouts.h"
#include "ui/kit/DialogUnits.h"
#include "ui/kit/SkinLabel.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>

namespace tunerhub {

void MainWindow::buildMenu() {
    QMenuBar* bar = menuBar();

    // Every menu and action is made with empty text; retranslate at the end fills them in, so a
    // later language change only needs retranslate. The order of the addMenu and addAction calls
    // is the order the racer sees.
    m_menu.file = bar->addMenu(QString());
    // The set-up document, with or without a controller; the usual keys reach it without the menu.
    m_menu.newSetUp = m_menu.file->addAction(QString());
    m_menu.openSetUp = m_menu.file->addAction(QString());
    // The recent set-ups submenu sits between Open and Save; fillRecentSetUps below fills it once
    // it exists.
    m_menu.recentSetUps = m_menu.file->addMenu(QString());
    m_menu.saveSetUp = m_menu.file->addAction(QString());
    m_menu.saveSetUpAs = m_menu.file->addAction(QString());
    m_menu.setUpNotes = m_menu.file->addAction(QString());
    // Platform standard keys, so each desktop gets its own bindings for New, Open and Save.
    m_menu.newSetUp->setShortcut(QKeySequence::New);
    m_menu.openSetUp->setShortcut(QKeySequence::Open);
    m_menu.saveSetUp->setShortcut(QKeySequence::Save);
    // Some desktops name no key for Save As; the usual one is given there.
    m_menu.saveSetUpAs->setShortcut(QKeySequence::keyBindings(QKeySequence::SaveAs)
                                        .value(0, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    // Each action is wired to its slot here, once, so retranslate can rename actions without
    // touching the connections.
    connect(m_menu.newSetUp, &QAction::triggered, this, &MainWindow::onNewSetUp);
    connect(m_menu.openSetUp, &QAction::triggered, this, &MainWindow::onOpenSetUp);
    connect(m_menu.saveSetUp, &QAction::triggered, this, &MainWindow::onSaveSetUp);
    connect(m_menu.saveSetUpAs, &QAction::triggered, this, &MainWindow::onSaveSetUpAs);
    connect(m_menu.setUpNotes, &QAction::triggered, this, &MainWindow::onSetUpNotes);
    fillRecentSetUps();
    m_menu.file->addSeparator();
    m_menu.importSettings = m_menu.file->addAction(QString());
    m_menu.exportSettings = m_menu.file->addAction(QString());
    connect(m_menu.importSettings, &QAction::triggered, this, &MainWindow::onImportEscData);
    connect(m_menu.exportSettings, &QAction::triggered, this, &MainWindow::onExportEscData);
    m_menu.compareWithFile = m_menu.file->addAction(QString());
    connect(m_menu.compareWithFile, &QAction::triggered, this, &MainWindow::onCompareWithFile);
    m_menu.setUpHistory = m_menu.file->addAction(QString());
    connect(m_menu.setUpHistory, &QAction::triggered, this, &MainWindow::onSetUpHistory);
    m_menu.runLog = m_menu.file->addAction(QString());
    connect(m_menu.runLog, &QAction::triggered, this, &MainWindow::onRunLog);
    m_menu.file->addSeparator();
    m_menu.exit = m_menu.file->addAction(QString());
    // Exit goes through QWidget::close, so closeEvent runs exactly as when the window's own close
    // box is used.
    connect(m_menu.exit, &QAction::triggered, this, &QWidget::close);

    m_menu.device = bar->addMenu(QString());
    m_menu.resetDefault = m_menu.device->addAction(QString());
    connect(m_menu.resetDefault, &QAction::triggered, this, &MainWindow::onResetDefault);
    m_menu.escSpeedController = m_menu.device->addAction(QString());
    m_menu.lcdProgramBox = m_menu.device->addAction(QString());
    connect(m_menu.escSpeedController, &QAction::triggered, this, &MainWindow::onEscSpeedController);
    connect(m_menu.lcdProgramBox, &QAction::triggered, this, &MainWindow::onLcdProgramBox);

    // Demo mode is an action on the menu bar itself, not inside a menu; being checkable, it shows
    // whether the demo is on.
    m_menu.demoMode = bar->addAction(QString());
    m_menu.demoMode->setCheckable(true);
    connect(m_menu.demoMode, &QAction::triggered, this, &MainWindow::toggleDemoMode);

    m_menu.helpMenu = bar->addMenu(QString());
    m_menu.help = m_menu.helpMenu->addAction(QString());
    connect(m_menu.help, &QAction::triggered, this, &MainWindow::showHelp);
    // The desktop gives no system menu to add to; the about item sits under Help instead.
    m_menu.helpMenu->addSeparator();
    m_menu.about = m_menu.helpMenu->addAction(QString());
    connect(m_menu.about, &QAction::triggered, this, &MainWindow::showAbout);
    // Gives the texts their first values in the language in use.
    retranslate();
}

// Called from buildMenu, from changeEvent on a language change and from chooseLanguage, so each
// menu text and button caption is set here and nowhere else. Every action must already exist, and
// every button too: m_buttons.at throws std::out_of_range for an id buildControls never made, so
// buildControls has to run before buildMenu.
void MainWindow::retranslate() {
    m_menu.file->setTitle(tr("File"));
    m_menu.newSetUp->setText(tr("&New Set-up"));
    m_menu.openSetUp->setText(tr("&Open Set-up..."));
    m_menu.recentSetUps->setTitle(tr("&Recent Set-ups"));
    m_menu.saveSetUp->setText(tr("&Save"));
    m_menu.saveSetUpAs->setText(tr("Save &As..."));
    m_menu.setUpNotes->setText(tr("Set-up No&tes..."));
    m_menu.importSettings->setText(tr("Import ESC Data"));
    m_menu.exportSettings->setText(tr("Export Esc Data"));
    m_menu.compareWithFile->setText(tr("Compare with File..."));
    m_menu.setUpHistory->setText(tr("Set-up History..."));
    m_menu.runLog->setText(tr("Run Log..."));
    m_menu.exit->setText(tr("E&xit"));
    m_menu.device->setTitle(tr("Device"));
    m_menu.resetDefault->setText(tr("Reset Default"));
    m_menu.escSpeedController->setText(tr("ESC Speed Controller"));
    m_menu.lcdProgramBox->setText(tr("LCD Program Box"));
    m_menu.demoMode->setText(tr("DemoMode"));
    m_menu.helpMenu->setTitle(tr("Help"));
    m_menu.help->setText(tr("help"));
    m_menu.about->setText(tr("&About Tuner Hub..."));

    // QT_TR_NOOP only marks the source texts for translation; tr(caption) in the loop below looks
    // each one up in the language current at this call.
    const std::pair<int, const char*> captions[] = {
        {ButtonId::Firmware, QT_TR_NOOP("FIRMWARE")}, {ButtonId::General, QT_TR_NOOP("GENERAL")},
        {ButtonId::Throttle, QT_TR_NOOP("THROTTLE")}, {ButtonId::Brake, QT_TR_NOOP("BRAKE")},
        {ButtonId::Boost, QT_TR_NOOP("BOOST")},       {ButtonId::Turbo, QT_TR_NOOP("TURBO")},
        {ButtonId::Data, QT_TR_NOOP("DATA")},         {ButtonId::Apply, QT_TR_NOOP("APPLY")},
        {ButtonId::Default, QT_TR_NOOP("DEFAULT")},   {ButtonId::English, QT_TR_NOOP("ENGLISH")},
        {ButtonId::Chinese, QT_TR_NOOP("CHINESE")},
    };
    // The accessible names give screen readers the captions that the button pictures draw as
    // images.
    for (const auto& [id, caption] : captions)
        m_buttons.at(id)->setAccessibleName(tr(caption));
    // The tab of the language in use is the current one; both redraw with the captions.
    m_buttons.at(ButtonId::English)->setChecked(language() == Language::English);
    m_buttons.at(ButtonId::Chinese)->setChecked(language() == Language::Chinese);
    // Each button repaints so its drawn caption and checked state follow at once.
    for (auto& [id, button] : m_buttons)
        button->update();
}

void MainWindow::changeEvent(QEvent* event) {
    // The null check skips a LanguageChange that arrives before buildMenu has made the menus,
    // since retranslate would dereference them.
    if (event->type() == QEvent::LanguageChange && m_menu.file != nullptr) {
        retranslate();
        showDocument();
        refreshUnsentMarks();
        // The backgrounds with drawn captions in the language now in use.
        m_skinReloadPending = true;
        // reloadSkin runs with the pending flag set, so it loads the backgrounds again rather than
        // keeping the ones already loaded.
        reloadSkin();
    }
    // The base class still gets every event, language changes included.
    QMainWindow::changeEvent(event);
}

void MainWindow::chooseLanguage(Language language) {
    // m_language.choose switches the language, and any LanguageChange events posted for it are
    // delivered on the next line.
    m_language.choose(language);
    // Every widget shows its texts anew now, not at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // After the events have been handled, the tab checks and captions are set from the language
    // now current.
    retranslate();
}

// One PictureButton for each place in the main window layout, on m_client, which must already
// exist. Places are in dialog units, which duRect converts to pixels. All start hidden; only the
// language tabs and the two lamps are shown here, and the page buttons are left to
// showPageButtons.
void MainWindow::buildControls() {
    for (const ButtonPlace& place : kMainWindowLayout.buttons) {
        auto* button = new PictureButton(place.id, m_buttonContext, m_client);
        button->setGeometry(duRect(place.rect));
        button->hide();
        // Keyed by button id, which is how retranslate and the page code find each button.
        m_buttons[place.id] = button;
    }
    // The language tabs: the mouse and the keyboard (Tab, then Space) switch the language.
    for (const auto& [id, language] :
         {std::pair{ButtonId::English, Language::English}, std::pair{ButtonId::Chinese, Language::Chinese}}) {
        // Checkable so the tab of the language in use can show as checked; retranslate sets that.
        m_buttons[id]->setCheckable(true);
        m_buttons[id]->show();
        // Each tab's lambda captures its own language, so one slot serves both tabs.
        connect(m_buttons[id], &QAbstractButton::clicked, this,
                [this, language] { chooseLanguage(language); });
    }
    m_buttons[ButtonId::EscLamp]->show();
    m_buttons[ButtonId::UsbLamp]->show();

    connect(m_buttons[ButtonId::Firmware], &QAbstractButton::clicked, this, &MainWindow::onFirmwareClicked);
    // Relies on the page numbers from General to Data being consecutive; buttonOfPage gives each
    // page's button, and the lambda passes the page number on.
    for (std::uint32_t number = Page::General; number <= Page::Data; ++number)
        connect(m_buttons[buttonOfPage(number)], &QAbstractButton::clicked, this,
                [this, number] { onSettingsPageClicked(number); });
    connect(m_buttons[ButtonId::Apply], &QAbstractButton::clicked, this, &MainWindow::onApplyClicked);
    connect(m_buttons[ButtonId::Default], &QAbstractButton::clicked, this, &MainWindow::onDefaultClicked);

    // Shared by the ESC and USB captions and the start-screen hint, so all three look the same.
    auto makeLampLabel = [this](const QString& text, const QRect& place) {
        auto* label = new QLabel(text, m_client);
        label->setGeometry(place);
        label->setAlignment(Qt::AlignCenter);
        // White text standing directly on the background bitmap.
        putOnSkin(*label);
        QFont font = label->font();
        // A fixed pixel size, so the captions keep their size against the bitmap whatever the
        // system font is.
        font.setPixelSize(13);
        font.setBold(true);
        label->setFont(font);
        return label;
    };
    m_escLabel = makeLampLabel(QStringLiteral("ESC"), duRect(kMainWindowLayout.escCaption));
    m_usbLabel = makeLampLabel(QStringLiteral("USB"), duRect(kMainWindowLayout.usbCaption));

    // Made before the pages, so a page shown covers the start screen's words.
    m_homeHint = makeLampLabel(QString(), duRect(kMainWindowLayout.homeHint));
    // Word wrap lets a long connection hint run over several lines inside its rectangle; it stays
    // hidden until showHomeHint fills it.
    m_homeHint->setWordWrap(true);
    m_homeHint->hide();

    // The passing notice has its own dark, translucent, blue-bordered box instead of the skin
    // style, so it stays readable over any background. It stays hidden until showNotice.
    m_notice = new QLabel(m_client);
    m_notice->setGeometry(duRect(kMainWindowLayout.notice));
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setStyleSheet(QStringLiteral("QLabel { color: white; background: rgba(10, 16, 24, 220); "
                                           "border: 1px solid rgb(40, 120, 220); border-radius: 6px; "
                                           "font-weight: bold; }"));
    m_notice->hide();
}

} // namespace tunerhub
