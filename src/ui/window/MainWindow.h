#pragma once

#include "core/engine/EngineHost.h"
#include "core/model/CurveData.h"
#include "core/model/FirmwareKind.h"
#include "core/pending/ControllerSetUp.h"
#include "core/pending/SetUpDifference.h"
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
class DeviceMonitor;
class HidDeviceLibrary;
class HidLink;
class UnopenedSerialPort;
class SettingsPageWidget;
class SkinLibrary;
struct SettingsFileContents;
class WindowTimers;
class Session;
class TransferEngine;
class RunLogPage;
class RunLogDialog;

// The program's only top-level window: the skinned client area under the menu bar with the page
// buttons, the lamps, the pages and the V1 screen; it runs the transfer engine on its clock and is
// the engine's way to the user.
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
    // The Firmware page and the V1 screen are made when first shown or used, like the curve
    // editors; asking for one makes it.
    FirmwarePage* firmwarePage();
    ProgressWindow* progressWindow() const { return m_progress; }
    V1Screen* v1Screen();
    QWidget* page(std::uint32_t number);
    SettingsPageWidget* settingsPage(std::uint32_t number) const;
    // The throttle, brake and boost editors, hidden children of their pages, made when first needed.
    CurveEditorWidget* curveEditor(CurveId curve);
    const QString& homeBackgroundFile() const { return m_homeBackgroundFile; }
    const QString& pageBackgroundFile() const { return m_pageBackgroundFile; }
    const QString& shownBackgroundFile() const;
    Session& session() { return *m_session; }
    AppState& state() { return m_state; }
    TransferEngine& engine() { return *m_engine; }
    HidLink& link() { return *m_link; }
    DeviceChangeHandler& deviceChanges();
    bool demoModeOn() const;
    // The demo adaptor and what is behind it; null before DemoMode was first used.
    DemoMode* demo() const { return m_demo.get(); }
    // Plugs the simulated adaptor in with `device` behind it, as at a start with --demo.
    void plugInDemo(DemoKind device);

    // What the screen shows (a choice not yet collected included) and what of it the controller
    // does not hold.
    ControllerSetUp shownSetUp() const;
    std::vector<FieldDifference> unsentChanges() const;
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
    // `collectSettings()` on the five setting pages, then `loadCurve` on the three curves: what
    // APPLY, Reset Default and Export send or save.
    void collectPagesAndCurves();
    void redrawPreviousPageButton();

    // EngineHost
    Clock& clock() override { return m_clock; }
    MessageAnswer messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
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
    // Saves the settings before an update; false when none could be saved and the user stops.
    bool backUpBeforeUpdate();
    // Before a send replaces the controller's set-up: what it holds goes to the set-up history.
    // With `onlyIfChanged`, a send of what it already holds keeps nothing.
    void keepSetUpHistory(bool onlyIfChanged);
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
    // The questions of the close and of the DemoMode unplug.
    bool mayClose();
    bool mayUnplugDemo();

    // What Import does once a file is read: the pages and curves take it, nothing is sent.
    void loadIntoPages(const SettingsFileContents& contents);
    // The rows of Compare with File: each field that differs between the file, the pages and the
    // controller, with the three texts.
    std::vector<CompareDialog::Row> compareRows(const ControllerSetUp& file) const;
    // The comparison window for a file already read.
    void showComparison(const QString& fileName, const SettingsFileContents& contents);

    // The session keeps the run-log history from now on; the Data page shows it.
    void keepRunLog();
    void showRunHistory();
    RunLogPage* runLogPage() const;

    void stopTimers();
    void buildMenu();
    // The menu's and the window's own texts in the language in use.
    void retranslate();
    void buildControls();
    void makeButtonsKeyboardReachable();
    void createPages();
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
    void showSettingsOnPages(bool includeDataPage);
    void showProgressWindow();
    void showSoftwareVersion();
    void showV1Screen();
    void hideV1Screens();
    void pageButtonClicked(std::uint32_t page);
    void startSend();
    // The firmware image dialog: the path chosen, or nothing when cancelled.
    std::optional<std::string> chooseFirmwareFile(FirmwareKind kind);
    // The settings-file dialogs; both open in the folder last used by either.
    std::optional<QString> chooseSettingsFile(bool forSaving);

    LanguageSwitch m_language; // first: every text below is made in its language
    HidDeviceLibrary& m_hidLibrary;
    // The state, the link and the engine; made first, started once the window is built.
    std::unique_ptr<Session> m_session;
    AppState& m_state;
    const SkinLibrary& m_skins;
    ButtonContext m_buttonContext;
    std::unique_ptr<WindowTimers> m_ownClock; // only when no clock was given
    Clock& m_clock;

    QWidget* m_client = nullptr;
    Menu m_menu;
    std::map<int, PictureButton*> m_buttons;
    QLabel* m_escLabel = nullptr;
    QLabel* m_usbLabel = nullptr;
    FirmwarePage* m_firmware = nullptr;
    std::array<SettingsPageWidget*, 6> m_settingsPages{};
    std::unique_ptr<CurveEditors> m_curveEditors;
    ProgressWindow* m_progress = nullptr;
    V1Screen* m_v1Screen = nullptr;

    QImage m_homeBackground;
    QString m_homeBackgroundFile;
    QImage m_pageBackground;
    QString m_pageBackgroundFile;

    HidLink* m_link = nullptr;          // the session's
    TransferEngine* m_engine = nullptr; // the session's
    std::unique_ptr<UnopenedSerialPort> m_serial;
    DeviceMonitor* m_deviceMonitor = nullptr;
    std::unique_ptr<DemoMode> m_demo;
    std::function<std::uint64_t()> m_demoTime;
    bool m_closing = false;
    std::function<void()> m_afterSend; // what waits for the running send to complete
    QPointer<RunLogDialog> m_runLogDialog;
};

} // namespace tunerhub
