#pragma once

#include "core/engine/EngineHost.h"
#include "core/model/CurveData.h"
#include "core/model/FirmwareKind.h"
#include "core/pending/ControllerSetUp.h"
#include "core/pending/SetUpDifference.h"
#include "core/state/ConnectionState.h"
#include "ui/kit/Language.h"
#include "ui/kit/PictureButton.h"
#include "ui/window/CompareDialog.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QMenu;
class QLabel;

namespace tunerhub {

class AdaptorLock;
struct AppState;
class Clock;
class ProgressWindow;
class FirmwarePage;
class V1Screen;
class CurveEditorWidget;
class CurveEditors;
class DemoMode;
enum class DemoKind;
class DeviceChangeHandler;
class DeviceNotifier;
class HidDeviceLibrary;
class SettingsPageWidget;
class SkinLibrary;
struct SettingsFileContents;
class WindowTimers;
class SharedClock;
class Session;
class RunLogPage;
class RunLogDialog;

// The program's only top-level window: the skinned client area under the menu bar with the page
// buttons, the lamps, the pages and the V1 screen. It runs the session on its clock, shows its
// state, passes the racer's choices and commands to it and is its way to the user.
class MainWindow : public QMainWindow, public EngineHost {
    Q_OBJECT
public:
    // Without a clock the window runs on Qt timers of its own; a given clock must outlive it.
    MainWindow(HidDeviceLibrary& hidLibrary, const SkinLibrary& skins, Clock* clock = nullptr,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The time the demo adaptor answers on, for the demo plugged in from now on; the real time
    // unless set. A window on a clock of the test's own needs its demo device on that time too.
    void setDemoTime(std::function<std::uint64_t()> nowMs) { m_demoTime = std::move(nowMs); }

    // A later start of the program asked this copy to come to the front.
    void restoreAndRaise();

    // The menu commands, for the parts of the program that act on them.
    struct Menu {
        QAction* newSetUp = nullptr;
        QAction* openSetUp = nullptr;
        QAction* saveSetUp = nullptr;
        QAction* saveSetUpAs = nullptr;
        QAction* setUpNotes = nullptr;
        QMenu* recentSetUps = nullptr;
        QAction* importSettings = nullptr; // "Import ESC Data"
        QAction* exportSettings = nullptr; // "Export Esc Data"
        QAction* compareWithFile = nullptr;
        QAction* setUpHistory = nullptr;
        QAction* runLog = nullptr; // "Run Log..."
        QAction* exit = nullptr;
        QAction* resetDefault = nullptr;
        QAction* escSpeedController = nullptr;
        QAction* lcdProgramBox = nullptr;
        QAction* demoMode = nullptr;
        QAction* help = nullptr;
        QAction* about = nullptr; // "&About Tuner Hub..."
        QMenu* file = nullptr;
        QMenu* device = nullptr;
        QMenu* helpMenu = nullptr;
    };
    const Menu& menu() const { return m_menu; }

    // Part of the window, for the tests that look at it.
    QWidget* clientArea() const { return m_client; }
    PictureButton* button(int controlId) const;
    QLabel* escLabel() const { return m_escLabel; }
    QLabel* usbLabel() const { return m_usbLabel; }
    // The words on the start screen's pill, and the passing notice of a completed send.
    QLabel* homeHint() const { return m_homeHint; }
    QLabel* notice() const { return m_notice; }
    // The Firmware page and the V1 screen are made when first shown or used, like the curve
    // editors; asking for one makes it.
    FirmwarePage* firmwarePage();
    ProgressWindow* progressWindow() const { return m_progress; }
    V1Screen* v1Screen();
    QWidget* page(std::uint32_t number);
    // The settings pages are made when first shown or used too.
    SettingsPageWidget* settingsPage(std::uint32_t number);
    // The throttle, brake and boost editors, hidden children of their pages, made when first needed.
    CurveEditorWidget* curveEditor(CurveId curve);
    const QString& homeBackgroundFile() const { return m_homeBackgroundFile; }
    const QString& pageBackgroundFile() const { return m_pageBackgroundFile; }
    const QString& shownBackgroundFile() const;
    Session& session() { return *m_session; }
    const AppState& state() const { return m_state; }
    DeviceChangeHandler& deviceChanges();
    // The window's own state: a page button used since the start, the command whose send runs.
    bool pageButtonPressed() const { return m_pageButtonPressed; }
    std::uint32_t activeCommand() const { return m_activeCommand; }
    bool demoModeOn() const;
    // The demo adaptor and what is behind it; null before DemoMode was first used.
    DemoMode* demo() const { return m_demo.get(); }
    // Plugs the simulated adaptor in with `device` behind it, as at a start with --demo.
    void plugInDemo(DemoKind device, std::uint64_t lateMs = 0);

    // The marks of what is not sent, anew.
    void refreshUnsentMarks();
    // The ENGLISH and CHINESE tabs: the window speaks `language` at once, and from the next start on.
    void chooseLanguage(Language language);
    Language language() const { return m_language.current(); }

    // The busy rule of the page buttons and commands.
    bool isBusy() const;
    void updatePageView(std::uint32_t page);
    void reloadSkin();
    void showIndicators(bool show);
    void clearHelpBoxes();
    // The page's collect on the five setting pages: their boxes and enabling rules follow the edit.
    void collectPages();
    void redrawPreviousPageButton();

    // EngineHost
    Clock& clock() override;
    MessageAnswer messageBox(const Message& text, const Message& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    void changed(Changes what) override;
    void finished(const OperationResult& result) override;

public slots:
    // Page and command buttons, and the device-mode commands.
    void onFirmwareClicked();
    // GENERAL to DATA: the six settings pages' buttons.
    void onSettingsPageClicked(std::uint32_t pageNumber);
    void onApplyClicked();
    void onDefaultClicked();
    void onEscSpeedController();
    void onLcdProgramBox();
    void onUpdateClicked();
    // The V1 screen's Read Settings: what is read replaces the choices not sent, if the racer lets
    // them go.
    void onV1ReadSettings();
    void toggleDemoMode();
    void showHelp();
    // The whole-settings menu commands.
    void onResetDefault();
    void onExportEscData();
    void onImportEscData();
    void onCompareWithFile();
    void onSetUpHistory();
    // The run-log history: File > Run Log..., and "Export Run Log..." there and on the Data page.
    void onRunLog();
    void onExportRunLog();
    // The set-up document: File > New Set-up, Open Set-up..., Save, Save As..., Set-up Notes...
    void onNewSetUp();
    void onOpenSetUp();
    void onSaveSetUp();
    void onSaveSetUpAs();
    void onSetUpNotes();
    // Opens `path` as the document (Open and the recent set-ups); false when it was refused or the
    // racer kept what is open.
    bool openSetUpFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class UnsentAnswer { Send, Discard, Cancel };
    // "N changes have not been sent to the controller." with `consequence` below it; Discard at
    // once when nothing is unsent. Send is offered only when asked for and a controller answers.
    UnsentAnswer askAboutUnsent(bool sendOffered, const QString& consequence);
    // Discard / Cancel: true when nothing is unsent or the racer lets it go.
    bool mayDropUnsent(const QString& consequence);
    // APPLY (or the V1 send), and `next` once that send has completed.
    void sendThen(std::function<void()> next);
    void afterSendEnded(const OperationResult& result);
    // The question of the close.
    bool mayClose();
    // Save / Discard / Cancel for a document with changes not saved to its file: true when it was
    // saved or the racer lets the changes go.
    bool mayDropUnsaved(const QString& consequence);
    // Saves the document at `path` (its own when empty) after the question about files it would
    // replace; false when nothing was written.
    bool saveSetUpTo(const QString& path);
    // Asks for a name and saves there.
    bool saveSetUpUnderNewName();
    // The title, the modified mark and the document's menu entries, anew.
    void showDocument();
    // The question when a controller read differs from the document open, or is of the other
    // generation.
    void askAboutDocumentMeeting();
    // The pages (or the V1 screen) show the document just opened or made.
    void showDocumentPages();
    // The recent set-ups: `path` first in the list and the menu.
    void rememberRecentSetUp(const QString& path);
    void fillRecentSetUps();

    // What Import does once a file is read: the edit takes it, nothing is sent.
    void loadIntoPages(const SettingsFileContents& contents);
    // The window's part of a facts' notice, and of an operation's end.
    void showConnection();
    void showOperation();
    // APPLY or DEFAULT shows released again.
    void releaseCommand();
    // The rows of Compare with File: each field that differs between the file, the pages and the
    // controller, with the three texts.
    std::vector<CompareDialog::Row> compareRows(const ControllerSetUp& file) const;
    // The comparison window for a file already read.
    void showComparison(const QString& fileName, const SettingsFileContents& contents);

    // The session keeps the run-log history from now on; the Data page shows it.
    void keepRunLog();
    void showRunHistory();

    void stopTimers();
    void buildMenu();
    // The menu's and the window's own texts in the language in use.
    void retranslate();
    void buildControls();
    void makeButtonsKeyboardReachable();
    SettingsPageWidget* makeSettingsPage(std::uint32_t number);
    SettingsPageWidget* madeSettingsPage(std::uint32_t number) const;
    // The settings pages made so far.
    std::vector<SettingsPageWidget*> madeSettingsPages() const;
    void onPresetChosen(SettingsPageWidget& page, std::uint32_t profile);
    void initialise();
    void connectDeviceNotifications();
    void showAbout();
    bool loadBackground(const QString& fileName, QImage& image, QString& loadedFile);
    void closeForMissingSkin(const QString& fileName);
    void showPageButtons(bool withFirmware);
    void showPage(std::uint32_t number, bool show);
    // The page if it has been made; a page never made needs no hiding.
    QWidget* madePage(std::uint32_t number) const;
    void hideAllPages();
    // What every page view ends with: lamps shown, the skin reloaded, the help boxes emptied.
    void redrawForPageView();
    void pushWindowData();
    // What the engine's changes redraw.
    void repaintWindow();
    void repaintLamps();
    // The start screen's words for the connection, where the background leaves them to the window.
    void showHomeHint();
    // A short notice that stays for a few seconds without holding anything up, read out by screen
    // readers; then it goes.
    void showNotice(const QString& text);
    void hideNotice();
    void showSettingsOnPages(bool includeDataPage);
    void showProgressWindow();
    void showSoftwareVersion();
    void showV1Screen();
    void hideV1Screens();
    void pageButtonClicked(std::uint32_t page);
    // What the window does around the session's DEFAULT and Reset Default: the pages show the
    // defaults the edit took.
    void showDefaultsOnPages();
    // The firmware image dialog: the path chosen, or nothing when cancelled.
    std::optional<std::string> chooseFirmwareFile(FirmwareKind kind);
    // The settings-file dialogs; both open in the folder last used by either.
    std::optional<QString> chooseSettingsFile(bool forSaving);

    LanguageSwitch m_language; // first: every text below is made in its language
    HidDeviceLibrary& m_hidLibrary;
    // The state, the link and the engine; made first, started once the window is built.
    std::unique_ptr<AdaptorLock> m_adaptorLock; // outlives the session, whose link holds it
    std::unique_ptr<Session> m_session;
    const AppState& m_state;
    const SkinLibrary& m_skins;
    // The window's own state, written only here.
    bool m_pageButtonPressed = false;
    std::uint32_t m_activeCommand = Command::None;
    bool m_skinReloadPending = false;
    std::uint32_t m_startUpsSeen = 0; // the connection's start-ups the window has followed
    ButtonContext m_buttonContext;
    std::unique_ptr<WindowTimers> m_ownClock; // only when no clock was given
    Clock& m_clock;
    std::unique_ptr<SharedClock> m_sharedClock; // the session's view of m_clock

    QWidget* m_client = nullptr;
    Menu m_menu;
    std::map<int, PictureButton*> m_buttons;
    QLabel* m_escLabel = nullptr;
    QLabel* m_usbLabel = nullptr;
    QLabel* m_homeHint = nullptr;
    QLabel* m_notice = nullptr;
    QString m_sentNotice; // said when the send running now completes
    FirmwarePage* m_firmware = nullptr;
    std::array<SettingsPageWidget*, 6> m_settingsPages{};
    std::unique_ptr<CurveEditors> m_curveEditors;
    ProgressWindow* m_progress = nullptr;
    V1Screen* m_v1Screen = nullptr;

    QImage m_homeBackground;
    QString m_homeBackgroundFile;
    QImage m_pageBackground;
    QString m_pageBackgroundFile;

    DeviceNotifier* m_deviceNotifier = nullptr;
    std::unique_ptr<DemoMode> m_demo;
    std::function<std::uint64_t()> m_demoTime;
    bool m_closing = false;
    std::function<void()> m_afterSend; // what waits for the running send to complete
    QPointer<RunLogDialog> m_runLogDialog;
    bool m_meetingAsked = false; // the question about a controller met by the document is on its way
};

} // namespace tunerhub
