#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "core/device/AdaptorLock.h"
#include "core/engine/Clock.h"
#include "core/engine/DeviceChangeHandler.h"
#include "core/engine/Session.h"
#include "core/files/SettingsBackup.h"
#include "core/layout/ButtonPictures.h"
#include "core/layout/PageFields.h"
#include "core/layout/WindowLayouts.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"
#include "core/present/ViewRules.h"
#include "core/state/AppConstants.h"
#include "ui/curves/CurveEditorWidget.h"
#include "ui/firmware/FirmwarePage.h"
#include "ui/firmware/ProgressWindow.h"
#include "ui/kit/BackgroundArea.h"
#include "ui/kit/CoreText.h"
#include "ui/kit/DialogUnits.h"
#include "ui/kit/PictureLibrary.h"
#include "ui/kit/SkinLibrary.h"
#include "ui/notify/DeviceNotifier.h"
#include "ui/notify/DeviceNotifierFactory.h"
#include "ui/pages/RunLogPage.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/pages/SettingsPages.h"
#include "ui/v1/V1Screen.h"
#include "ui/window/AboutDialog.h"
#include "ui/window/AdaptorAccessFix.h"
#include "ui/window/CurveEditors.h"
#include "ui/window/DemoMode.h"
#include "ui/window/HelpGuide.h"
#include "ui/window/WindowTimers.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace tunerhub {
namespace {

const QString kBack = QStringLiteral("Back.bmp");
// How long a notice stays.
constexpr int kNoticeMs = 4000;

} // namespace

MainWindow::MainWindow(HidDeviceLibrary& hidLibrary, const SkinLibrary& skins, Clock* clock, QWidget* parent)
    : QMainWindow(parent), m_language(LanguageSwitch::stored()), m_hidLibrary(hidLibrary),
      m_session(std::make_unique<Session>(hidLibrary, *this)), m_state(m_session->state()),
      m_skins(skins), m_buttonContext{m_session->pages(), m_activeCommand, [this] { return isBusy(); },
                                      [this](bool escLamp) {
                                          return lampOn(m_state.connection, escLamp ? Lamp::Esc : Lamp::Usb);
                                      }},
      m_ownClock(clock ? nullptr : std::make_unique<WindowTimers>()), m_clock(clock ? *clock : *m_ownClock),
      m_sharedClock(std::make_unique<SharedClock>(m_clock, [this](TimerId) { hideNotice(); })) {
    // "[*]" shows while changes are not sent.
    setWindowTitle(QString::fromUtf8(kApplicationTitle) + QStringLiteral("[*]"));
    // A fixed dialog: minimise box, no maximise box, not resizable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* client = new BackgroundArea(this);
    client->setFixedSize(duRect(kMainWindowLayout.client).size());
    m_client = client;
    setCentralWidget(m_client);

    // The editors are made when first needed, over the pages made below.
    m_curveEditors = std::make_unique<CurveEditors>(
        *m_session, m_skins, m_buttonContext, [this](std::uint32_t number) { return settingsPage(number); });

    m_session->setAccessFix(adaptorAccessFix());
    // The command line takes the same lock: one program at a time talks to an adaptor.
    m_adaptorLock =
        std::make_unique<AdaptorLock>(adaptorLockFolder(std::getenv("XDG_RUNTIME_DIR")), "tunerhub");
    m_session->setAdaptorLock(m_adaptorLock.get());
    // Sends keep the set-up history, and updates their backup, in the user's data folder.
    m_session->setBackupFolder(backupFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));

    buildControls();
    makeButtonsKeyboardReachable();
    buildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    initialise();
    showDocument();
}

MainWindow::~MainWindow() {
    // The adaptor closes before the demo transport beneath it goes away. A clock given from
    // outside lives on; nothing of this window may tick on it.
    m_session->stop();
    if (m_demo)
        m_demo->unplugFrom(m_hidLibrary);
}

void MainWindow::stopTimers() {
    for (TimerId id : {TimerId::Port, TimerId::Transfer, TimerId::Reconnect, TimerId::Notice})
        m_clock.stopTimer(id);
}

SettingsPageWidget* MainWindow::settingsPage(std::uint32_t number) {
    if (number < Page::General || number > Page::Data)
        return nullptr;
    SettingsPageWidget*& made = m_settingsPages[number - Page::General];
    if (made == nullptr)
        made = makeSettingsPage(number);
    return made;
}

SettingsPageWidget* MainWindow::madeSettingsPage(std::uint32_t number) const {
    if (number >= Page::General && number <= Page::Data)
        return m_settingsPages[number - Page::General];
    return nullptr;
}

std::vector<SettingsPageWidget*> MainWindow::madeSettingsPages() const {
    std::vector<SettingsPageWidget*> made;
    for (SettingsPageWidget* page : m_settingsPages)
        if (page != nullptr)
            made.push_back(page);
    return made;
}

// A settings page is made when first shown or used: most starts show none of them before the first
// paint, and each costs memory for as long as the program runs. It comes up showing the edit as it
// stands, with its marks, as if it had been there all along.
SettingsPageWidget* MainWindow::makeSettingsPage(std::uint32_t number) {
    SettingsPageWidget* page = createSettingsPage(
        settingsPageOf(number), *m_session, [this] { return m_pageButtonPressed; }, m_skins, m_client);
    page->move(duRect(kMainWindowLayout.pageArea).topLeft());
    page->hide();
    // Under the V1 screen and above the Firmware page, as when all were made at start-up.
    if (m_v1Screen)
        page->stackUnder(m_v1Screen);
    connect(page, &SettingsPageWidget::presetChosen, this,
            [this, page](std::uint32_t profile) { onPresetChosen(*page, profile); });
    // "Custom" on a page opens its editor: the page has set the editor state and hidden its
    // controls; the editor loads the stored curve and takes the focus.
    connect(page, &SettingsPageWidget::curveEditorRequested, this, [this](CurveId curve) {
        if (CurveEditorWidget* editor = m_curveEditors->editor(curve))
            editor->openEditor();
    });
    page->showSettings();
    page->markUnsent(m_session->unsent());
    if (number == Page::Data) {
        auto* runLog = static_cast<RunLogPage*>(page);
        connect(runLog, &RunLogPage::exportRunLogRequested, this, &MainWindow::onExportRunLog);
        const std::vector<RunLogEntry>& entries = m_session->runLog().entries();
        runLog->showRunHistory(entries);
        runLog->exportButton()->setEnabled(!entries.empty());
    }
    return page;
}

void MainWindow::onPresetChosen(SettingsPageWidget& settingsPage, std::uint32_t profile) {
    if (profile != presetShown(m_state.settings) &&
        !mayDropUnsent(tr("The preset replaces them and is sent at once."))) {
        // The profile box goes back to the preset the pages show.
        settingsPage.showSettings();
        return;
    }
    // Said once it went out: a preset PROMODE names already, or one without a
    // controller to take it, sends nothing.
    const ConnectionState& connection = m_state.connection;
    const bool sends = profile != presetShown(m_state.settings) && connection.connected() &&
                       connection.deviceKind == DeviceKind::Current;
    m_sentNotice =
        sends ? tr("Preset %1 sent to the controller").arg(shown(optionMessage(profileDescriptor(), profile)))
              : QString();
    m_session->applyPreset(profile);
    // A preset the racer would not send without a copy: the box shows the one
    // the pages show.
    if (m_state.settings.profile != profile)
        settingsPage.showSettings();
}

DeviceChangeHandler& MainWindow::deviceChanges() {
    return m_session->deviceChanges();
}

CurveEditorWidget* MainWindow::curveEditor(CurveId curve) {
    return m_curveEditors->editor(curve);
}

void MainWindow::initialise() {
    setWindowIcon(PictureLibrary::programIcon());

    if (!loadBackground(kBack, m_pageBackground, m_pageBackgroundFile) ||
        !loadBackground(kBack, m_homeBackground, m_homeBackgroundFile))
        closeForMissingSkin(kBack);

    showPageButtons(true);
    // A closed editor may have changed its curve in the edit.
    m_curveEditors->setClosedListener([this] { m_session->curveEdited(); });
    keepRunLog();

    m_progress = new ProgressWindow(this);
    m_progress->hide();

    // The factory settings, the start-up state, the adaptor listed now and the reconnect timer.
    // The V1 screen itself is made when first shown or used.
    m_session->start();
    m_startUpsSeen = m_state.connection.startUps;
    showIndicators(true);
    updatePageView(m_state.pages.currentPage);
    pushWindowData();
    repaintLamps();
    connectDeviceNotifications();
    showProgressWindow();
}

void MainWindow::connectDeviceNotifications() {
    m_deviceNotifier = makeDeviceNotifier(this);
    m_session->registerAdaptorNotification(*m_deviceNotifier);
    connect(m_deviceNotifier, &DeviceNotifier::adaptorArrived, this,
            [this] { deviceChanges().adaptorArrived(); });
    connect(m_deviceNotifier, &DeviceNotifier::adaptorRemoved, this,
            [this](const QString& name) { deviceChanges().adaptorRemoved(name.toStdString()); });
    connect(m_deviceNotifier, &DeviceNotifier::serialPortArrived, this,
            [this] { deviceChanges().serialPortArrived(); });
    connect(m_deviceNotifier, &DeviceNotifier::serialPortRemoved, this,
            [this] { deviceChanges().serialPortRemoved(); });
}

bool MainWindow::loadBackground(const QString& fileName, QImage& image, QString& loadedFile) {
    QImage loaded = m_skins.load(fileName);
    if (loaded.isNull())
        return false; // the previous bitmap stays until the window is gone
    image = loaded;
    loadedFile = fileName;
    return true;
}

void MainWindow::closeForMissingSkin(const QString& fileName) {
    if (m_closing)
        return;
    m_closing = true;
    const QString message =
        tr("The skin file \"%1\" was found neither in the current folder (%2) "
           "nor in the program's skin folders (%3).")
            .arg(fileName, QDir::currentPath(), m_skins.fallbackFolders().join(QStringLiteral(", ")));
    std::fprintf(stderr, "%s\n", qPrintable(message));
    // Closing from inside a handler: leave it to the event loop so the current step can finish.
    QTimer::singleShot(0, this, &QWidget::close);
}

const QString& MainWindow::shownBackgroundFile() const {
    return m_pageButtonPressed ? m_pageBackgroundFile : m_homeBackgroundFile;
}

void MainWindow::reloadSkin() {
    if (!m_skinReloadPending)
        return;
    m_skinReloadPending = false;
    const SkinChoice choice =
        chooseSkinFiles(m_state.connection, m_homeBackgroundFile.toStdString(), m_session->document().kind());
    const QString pageFile = QString::fromStdString(choice.pageBackgroundFile);
    if (!loadBackground(pageFile, m_pageBackground, m_pageBackgroundFile))
        closeForMissingSkin(pageFile);
    const QString homeFile = QString::fromStdString(choice.homeBackgroundFile);
    if (!loadBackground(homeFile, m_homeBackground, m_homeBackgroundFile))
        closeForMissingSkin(homeFile);
    repaintWindow();
}

void MainWindow::repaintWindow() {
    static_cast<BackgroundArea*>(m_client)->setBackground(m_pageButtonPressed ? m_pageBackground
                                                                              : m_homeBackground);
    showHomeHint();
    m_client->update();
}

Clock& MainWindow::clock() {
    return *m_sharedClock;
}

void MainWindow::showHomeHint() {
    const char* hint = tunerhub::homeHint(m_state.connection, shownBackgroundFile().toStdString());
    m_homeHint->setVisible(hint != nullptr);
    const QString text = hint ? coreText("Window", hint) : QString();
    m_homeHint->setText(text);
    m_homeHint->setAccessibleName(text);
}

void MainWindow::showNotice(const QString& text) {
    m_notice->setText(text);
    m_notice->setAccessibleName(text);
    m_notice->show();
    m_notice->raise();
    QAccessibleEvent alert(m_notice, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    m_clock.startTimer(TimerId::Notice, kNoticeMs);
}

void MainWindow::hideNotice() {
    m_clock.stopTimer(TimerId::Notice);
    m_notice->hide();
}

void MainWindow::showIndicators(bool show) {
    if (!show && m_state.connection.deviceKind == DeviceKind::Current)
        return;
    m_escLabel->setVisible(show);
    m_buttons[ButtonId::EscLamp]->setVisible(show);
    m_usbLabel->setVisible(show);
    m_buttons[ButtonId::UsbLamp]->setVisible(show);
}

void MainWindow::pushWindowData() {
    m_escLabel->setText(QString::fromStdString(m_state.connection.escLabelText));
    m_usbLabel->setText(QString::fromStdString(m_state.connection.usbLabelText));
    m_curveEditors->refresh();
}

PictureButton* MainWindow::button(int controlId) const {
    const auto found = m_buttons.find(controlId);
    return found == m_buttons.end() ? nullptr : found->second;
}

QWidget* MainWindow::page(std::uint32_t number) {
    if (number == Page::Firmware)
        return firmwarePage();
    return settingsPage(number);
}

QWidget* MainWindow::madePage(std::uint32_t number) const {
    if (number == Page::Firmware)
        return m_firmware;
    return madeSettingsPage(number);
}

bool MainWindow::isBusy() const {
    return tunerhub::isBusy(m_state.connection, m_state.pages, m_session->document().isOpen());
}

bool MainWindow::demoModeOn() const {
    return m_demo != nullptr && m_demo->plugged();
}

void MainWindow::restoreAndRaise() {
    setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | Qt::WindowActive);
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_closing && !mayClose()) {
        event->ignore();
        return;
    }
    stopTimers();
    m_progress->hide();
    QMainWindow::closeEvent(event);
}

// DemoMode

void MainWindow::toggleDemoMode() {
    // The menu item always brings a current controller, whatever the start asked for. Unplugging
    // loses nothing: what is not sent stays, and is kept when the controller comes back.
    if (!m_demo || (!m_demo->plugged() && m_demo->device() != DemoKind::Current))
        m_demo = std::make_unique<DemoMode>(DemoKind::Current, m_demoTime);
    if (m_demo->plugged()) {
        const std::string path = m_demo->path();
        m_demo->unplug();
        deviceChanges().adaptorRemoved(path);
        m_demo->unplugFrom(m_hidLibrary);
    } else {
        m_demo->plugInto(m_hidLibrary);
        deviceChanges().adaptorArrived();
    }
    m_menu.demoMode->setChecked(m_demo->plugged());
}

void MainWindow::plugInDemo(DemoKind device, std::uint64_t lateMs) {
    if (m_demo && m_demo->plugged())
        toggleDemoMode();
    m_demo = std::make_unique<DemoMode>(device, m_demoTime);
    m_demo->bus().adaptor().faults().lateMs = lateMs;
    m_demo->plugInto(m_hidLibrary);
    deviceChanges().adaptorArrived();
    m_menu.demoMode->setChecked(true);
}

} // namespace tunerhub
