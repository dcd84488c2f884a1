// The set-up document through the main window: opened, edited on every page and saved with no
// adaptor, the title that names it, the question before closing, the recent set-ups, and the
// choice when a controller holding another set-up is plugged in.

#include "core/engine/Session.h"
#include "core/files/SetUpFiles.h"
#include "core/files/SettingsFile.h"
#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"
#include "core/layout/ButtonPictures.h"
#include "core/layout/PageFields.h"
#include "core/model/SettingsModel.h"
#include "core/model/V1OptionTable.h"
#include "core/sim/SimCurrentController.h"
#include "support/CurveFixtures.h"
#include "ui/curves/CurveEditorWidget.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/support/ModalAnswerer.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/PageActions.h"
#include "ui/support/WindowRig.h"
#include "ui/v1/V1Screen.h"
#include "ui/window/CompareDialog.h"
#include "ui/window/SetUpNotesDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace tunerhub;
using namespace tunerhub::test;

namespace {

// Factory defaults with punchRate1 raised to 3 and three curves: boost and brake run straight from
// (0,0) to (100,100), and throttle bends through (30,50). Later checks rely on the 3 surviving a
// refused open, a cancelled close or a declined send. They also rely on the throttle points
// differing from whatever the curve editor produces.
SettingsFileContents homeSetUp() {
    SettingsFileContents contents;
    contents.settings = factoryDefaults();
    contents.settings.punchRate1 = 3;
    contents.boost = shapedCurve({{0, 0}, {100, 100}});
    contents.brake = shapedCurve({{0, 0}, {100, 100}});
    contents.throttle = shapedCurve({{0, 0}, {30, 50}, {100, 100}});
    return contents;
}

// Writes the set-up through writeSetUpFiles and returns the data path. A failed write only logs a
// warning, so the test fails later, when openSetUpFile refuses the path, not here.
QString writeHomeSetUp(const QTemporaryDir& folder, const QString& name) {
    const std::filesystem::path data = folder.filePath(name).toStdString();
    if (!writeSetUpFiles(exportFiles(data), homeSetUp(), {}).ok())
        qWarning("the set-up was not written");
    return QString::fromStdString(data.string());
}

// A file that cannot be opened yields an empty array. A missing file therefore compares equal to
// an empty one, not to the bytes read before.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the next message box by the text on one of its buttons.
ModalAnswerer::Answer pressButtonNamed(const QString& text) {
    // The text is captured by value because the returned answer is called after this function has
    // returned. Any modal that is not a message box, or a box with no button of that text, is
    // closed so that it is not left open.
    return [text](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            for (QAbstractButton* button : box->buttons())
                if (button->text() == text) {
                    button->click();
                    return;
                }
        modal->close();
    };
}

// When no document is open, the title is this text followed by "[*]", Qt's marker for the modified
// state. When a document is open, the title is "name[*] — " followed by this text. The tests build
// both forms from it.
const QString kProgram = QStringLiteral("Tuner Hub V8.0");

} // namespace

// Every slot builds its own WindowRig, so no window state passes from one test to the next. Files
// and QSettings are shared through the two folders.
class SetUpDocumentWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsHome; // the program's QSettings for these tests, never the user's
    // Holds every file these tests write. It lives for the whole run, so each test uses a file
    // name of its own.
    QTemporaryDir m_files;

private slots:
    void initTestCase() {
        QVERIFY(m_settingsHome.isValid() && m_files.isValid());
        // Both formats are redirected before any window creates a QSettings object, so the recent
        // set-ups and other stored values land in the temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsHome.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsHome.path());
        // QSettings built with no arguments uses the organization name, so this fixes which store
        // the window reads and writes.
        QCoreApplication::setOrganizationName(QStringLiteral("TunerHubDocumentTests"));
    }

    // No adaptor at all: the file opens onto the pages, every list there changes the edit, and
    // Save writes the change.
    void withoutAnAdaptorEveryPageOpensAndEveryListWorks() {
        // Waits for nothing: the window starts with no adaptor and no controller.
        WindowRig rig;
        MainWindow& window = rig.window();
        const QString path = writeHomeSetUp(m_files, QStringLiteral("car2.DATA"));
        // Before anything is opened, the title carries no document name.
        QCOMPARE(window.windowTitle(), kProgram + QStringLiteral("[*]"));
        QVERIFY(window.openSetUpFile(path));
        rig.activate();
        QCOMPARE(window.windowTitle(), QStringLiteral("car2.DATA[*] \u2014 ") + kProgram);
        QVERIFY(!window.isWindowModified());
        QVERIFY(window.settingsPage(Page::General)->isVisible());

        // Counts the fields actually changed. The check after the loop keeps the skips from
        // quietly emptying the test.
        int chosen = 0;
        // Walks the page numbers from General to Turbo as consecutive integers and shows each page
        // through its button.
        for (std::uint32_t number = Page::General; number <= Page::Turbo; ++number) {
            click(window, buttonOfPage(number));
            SettingsPageWidget* page = window.settingsPage(number);
            QVERIFY2(page->isVisible(), qPrintable(QStringLiteral("page %1").arg(number)));
            for (const FieldDescriptor* field : fieldsOfPage(page->page())) {
                // A curve's "Custom" opens its editor, and a preset changes other fields: both
                // have tests of their own.
                if (field->options.empty() || isCurveType(field->field) ||
                    field->field == &EscSettings::profile || !page->valueBox(field->field)->isEnabled())
                    continue;
                const std::uint32_t before = rig.state().settings.*(field->field);
                // Steps to the next option and wraps at the end. With 3 options, value 2 becomes
                // (2 + 1) % 3 = 0, so the value differs from before whenever a field has more than
                // one option.
                const auto next = static_cast<int>((before + 1) % field->optionCount());
                // Goes through the page's own option list, as a click would, and names the field
                // if the choice fails.
                QVERIFY2(choose(*page, field->field, next), field->name);
                QCOMPARE(rig.state().settings.*(field->field), static_cast<std::uint32_t>(next));
                ++chosen;
            }
        }
        QVERIFY(chosen > 10);
        QVERIFY(window.isWindowModified());

        // APPLY says there is no controller; nothing is sent and the document stays.
        ModalDriver driver;
        driver.answer(QMessageBox::Ok);
        click(window, ButtonId::Apply);
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QVERIFY(driver.seen().front().text.contains(QStringLiteral("No controller is connected")));

        // Snapshot of the edit before saving, compared field by field with what the file reads
        // back.
        const EscSettings edited = rig.state().settings;
        // The document already has a path, so Save writes there without a file dialog and clears
        // the modified flag.
        window.menu().saveSetUp->trigger();
        QVERIFY(!window.isWindowModified());
        const SettingsFileResult saved = readSettingsFile(path.toStdString());
        QVERIFY(saved.ok());
        QVERIFY(settingsDifferences(saved.contents->settings, edited).empty());
        // The recent list numbers its entries with "&1", "&2" and so on, and the file just saved
        // comes first.
        QCOMPARE(window.menu().recentSetUps->actions().front()->text(), QStringLiteral("&1 car2.DATA"));
    }

    // The racer's evening at home: car2.DATA opened with no controller, the punch rate and the
    // throttle curve changed, saved, and both found in the file.
    void thePunchRateAndTheThrottleCurveChangedWithoutAController() {
        WindowRig rig;
        MainWindow& window = rig.window();
        const QString path = writeHomeSetUp(m_files, QStringLiteral("evening.DATA"));
        QVERIFY(window.openSetUpFile(path));
        rig.activate();
        click(window, ButtonId::Throttle);
        auto* page = window.settingsPage(Page::Throttle);
        QVERIFY(page->isVisible());
        // Option 10 differs from the 3 in the file, so the saved file can show the change.
        QVERIFY(choose(*page, &EscSettings::punchRate1, 10));
        QCOMPARE(rig.state().settings.punchRate1, 10u);

        // "Custom" opens the editor over the page; a click on the graph adds a point.
        QTest::mouseClick(page->valueBox(&EscSettings::throttleCurve), Qt::LeftButton);
        QListWidget* list = page->optionList(&EscSettings::throttleCurve);
        QVERIFY(list->isVisible());
        // Exactly one "Custom" entry is expected, so the click below hits the right row.
        const QList<QListWidgetItem*> custom = list->findItems(QStringLiteral("Custom"), Qt::MatchExactly);
        QCOMPARE(custom.size(), 1);
        // The item's rectangle is in viewport coordinates, so the click goes to the viewport, not
        // the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(custom.front()).center());
        CurveEditorWidget* editor = window.curveEditor(CurveId::Throttle);
        // The editor appears only after events run, so the rig spins until it is visible.
        QVERIFY(rig.runUntil([&] { return editor->isVisible(); }));
        const std::size_t pointsBefore = editor->model().points().size();
        // A point three quarters across and a quarter down the graph; on a 400×200 graph that is
        // (300, 50). It is mapped into the window's coordinates because the press and release go
        // to the window handle.
        const QPoint inside = editor->graph()->mapTo(
            &window, QPoint(editor->graph()->width() * 3 / 4, editor->graph()->height() / 4));
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, inside);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, inside);
        // One click on empty graph space adds exactly one point.
        QCOMPARE(editor->model().points().size(), pointsBefore + 1);
        QTest::mouseClick(editor->button(ButtonId::Ok), Qt::LeftButton);
        QVERIFY(!editor->isVisible());
        QVERIFY(window.isWindowModified());

        const std::string throttle = curvePointsText(rig.state().throttleCurve.data());
        // Proves the edit changed the curve, so the file comparison below cannot pass on the
        // original points.
        QVERIFY(throttle != curvePointsText(homeSetUp().throttle));
        window.menu().saveSetUp->trigger();
        QVERIFY(!window.isWindowModified());
        const SettingsFileResult saved = readSettingsFile(path.toStdString());
        QVERIFY(saved.ok());
        QCOMPARE(saved.contents->settings.punchRate1, 10u);
        // Compared as text, the curve's points in the file must equal those held after the edit.
        QCOMPARE(curvePointsText(saved.contents->throttle), throttle);
    }

    // A first-generation file opens onto the V1 screen, without a controller, and saves as its
    // JSON text.
    void aFirstGenerationFileOpensOnTheV1Screen() {
        WindowRig rig;
        MainWindow& window = rig.window();
        // The file holds drag brake 1 and the edit chooses 3, so reading 3 back proves the save.
        V1Settings settings = v1Defaults();
        settings.v1DragBrake = 1;
        const QString path = m_files.filePath(QStringLiteral("old-car.json"));
        QVERIFY(writeV1SettingsJson(path.toStdString(), settings).ok());
        QVERIFY(window.openSetUpFile(path));
        // A first-generation file hides the settings pages and shows the V1 screen instead.
        QVERIFY(window.v1Screen()->isVisible());
        QVERIFY(!window.settingsPage(Page::General)->isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("old-car.json[*] \u2014 ") + kProgram);
        // Notes are not offered for a first-generation file.
        QVERIFY(!window.menu().setUpNotes->isEnabled());

        // Chosen through the screen's model, not its widgets, which is enough to mark the document
        // modified.
        window.v1Screen()->model().choose(&V1Settings::v1DragBrake, 3);
        QVERIFY(window.isWindowModified());
        window.menu().saveSetUp->trigger();
        QVERIFY(!window.isWindowModified());
        // Read back with the V1 JSON reader, so the save kept the file's own format.
        const V1SettingsJsonResult saved = readV1SettingsJson(path.toStdString());
        QVERIFY(saved.ok());
        QCOMPARE(saved.settings->v1DragBrake, 3u);
    }

    void theUsualKeysReachTheDocumentCommands() {
        WindowRig rig;
        const MainWindow::Menu& menu = rig.window().menu();
        // The four document commands and the platform's standard keys they should carry.
        const std::pair<QAction*, QKeySequence::StandardKey> keys[] = {
            {menu.newSetUp, QKeySequence::New},
            {menu.openSetUp, QKeySequence::Open},
            {menu.saveSetUp, QKeySequence::Save},
            {menu.saveSetUpAs, QKeySequence::SaveAs},
        };
        for (const auto& [action, key] : keys) {
            QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->text()));
            // Where the platform has no binding for a standard key, the list is empty and only a
            // non-empty shortcut is required.
            if (!QKeySequence::keyBindings(key).isEmpty())
                QCOMPARE(action->shortcut(), QKeySequence(key));
        }
        // Save As has no standard binding on some platforms, and then the window falls back to
        // Ctrl+Shift+S.
        if (QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty())
            QCOMPARE(menu.saveSetUpAs->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        // Import and Export gave theirs up.
        QVERIFY(menu.importSettings->shortcut().isEmpty());
        QVERIFY(menu.exportSettings->shortcut().isEmpty());
    }

#ifdef TUNERHUB_CLI_EXECUTABLE
    // New Set-up from a preset, saved under a name: the command line finds no difference between
    // the file and the preset, curves included.
    void aNewSetUpFromAPresetSavesThePreset() {
        WindowRig rig;
        MainWindow& window = rig.window();
        const QString path = m_files.filePath(QStringLiteral("drift.DATA"));
        // New Set-up first asks for a preset name, answered "Drift"; the file dialog of the first
        // Save then gets the path.
        ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                input->setTextValue(QStringLiteral("Drift"));
                return input->accept();
            }
            ModalAnswerer::chooseFile(modal, path);
        });
        // The new document has no name yet, so the title shows "Untitled".
        window.menu().newSetUp->trigger();
        QCOMPARE(window.windowTitle(), QStringLiteral("Untitled[*] \u2014 ") + kProgram);
        QVERIFY(window.settingsPage(Page::General)->isVisible());
        window.menu().saveSetUp->trigger(); // no name yet: Save asks for one
        // The file is written only after the dialog is answered, so the rig spins until it exists.
        QVERIFY(rig.runUntil([&] { return QFile::exists(path); }));
        QCOMPARE(answerer.answered(), 2);
        QCOMPARE(window.windowTitle(), QStringLiteral("drift.DATA[*] \u2014 ") + kProgram);

        QProcess cli;
        // With --exit-code, the tool's exit status reports whether the file differs from the named
        // preset. Zero with empty output means no difference was found.
        cli.start(
            QStringLiteral(TUNERHUB_CLI_EXECUTABLE),
            {QStringLiteral("diff"), QStringLiteral("--exit-code"), path, QStringLiteral("preset:Drift")});
        // Waits up to 10000 ms for the tool to finish.
        QVERIFY(cli.waitForFinished(10000));
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardOutput().constData());
        QVERIFY(cli.readAllStandardOutput().isEmpty());
    }
#endif

    void aRefusedFileLeavesTheOpenDocument() {
        WindowRig rig;
        MainWindow& window = rig.window();
        const QString good = writeHomeSetUp(m_files, QStringLiteral("kept.DATA"));
        QVERIFY(window.openSetUpFile(good));
        QFile broken(m_files.filePath(QStringLiteral("broken.DATA")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // A 300-byte file the test expects the reader to refuse.
        broken.write(QByteArray(300, '\x10'));
        broken.close();

        ModalDriver driver;
        driver.answer(QMessageBox::Ok);
        // A refused file returns false after one box that names the file.
        QVERIFY(!window.openSetUpFile(broken.fileName()));
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QVERIFY(driver.seen().front().text.contains(QStringLiteral("broken.DATA")));
        QCOMPARE(window.windowTitle(), QStringLiteral("kept.DATA[*] \u2014 ") + kProgram);
        // The kept document's values stay, including its punch rate of 3.
        QCOMPARE(rig.state().settings.punchRate1, 3u);
    }

    // Closing with changes not saved: Cancel keeps the window, Save writes the file.
    void closingAsksAboutChangesNotSaved() {
        WindowRig rig;
        MainWindow& window = rig.window();
        const QString path = writeHomeSetUp(m_files, QStringLiteral("closing.DATA"));
        QVERIFY(window.openSetUpFile(path));
        // Changed through the session, with no widget, which still marks the window modified.
        window.session().choose(&EscSettings::punchRate1, 6);
        QVERIFY(window.isWindowModified());

        ModalDriver driver;
        driver.answer(QMessageBox::Cancel);
        // Cancel makes close() return false and leaves the file with its old punch rate of 3.
        QVERIFY(!window.close());
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QVERIFY(driver.seen().front().text.contains(QStringLiteral("closing.DATA")));
        QCOMPARE(readSettingsFile(path.toStdString()).contents->settings.punchRate1, 3u);

        // A second answer is queued for the second close. Save writes 6 before the window closes,
        // and close() returns true.
        driver.answer(QMessageBox::Save);
        QVERIFY(window.close());
        QCOMPARE(readSettingsFile(path.toStdString()).contents->settings.punchRate1, 6u);
    }

    void notesAreEditedAndSavedInTheCopy() {
        WindowRig rig;
        MainWindow& window = rig.window();
        const QString path = writeHomeSetUp(m_files, QStringLiteral("noted.DATA"));
        QVERIFY(window.openSetUpFile(path));
        // Answers three kinds of modal. A file dialog gets the set-up's path, which Compare with
        // File uses later; the notes dialog is filled in and accepted; anything else is closed.
        ModalAnswerer answerer([&](QWidget* modal) {
            if (qobject_cast<QFileDialog*>(modal))
                return ModalAnswerer::chooseFile(modal, path);
            auto* dialog = qobject_cast<SetUpNotesDialog*>(modal);
            // The comma expression lets the lambda close the modal and still return void.
            if (!dialog)
                return modal->close(), void();
            dialog->carBox()->setText(QStringLiteral("Buggy #2"));
            dialog->notesBox()->setPlainText(QStringLiteral("Loose track"));
            dialog->accept();
        });
        window.menu().setUpNotes->trigger();
        QCOMPARE(answerer.answered(), 1);
        QVERIFY(window.isWindowModified());
        window.menu().saveSetUp->trigger();
        // The notes are kept in the readable JSON copy next to the data file, found through
        // jsonCopyPath.
        const SettingsJsonResult copy = readSettingsJson(jsonCopyPath(path.toStdString()));
        QCOMPARE(QString::fromStdString(copy.notes.car), QStringLiteral("Buggy #2"));
        QCOMPARE(QString::fromStdString(copy.notes.notes), QStringLiteral("Loose track"));

        // Compare with File shows them beside the differences.
        window.menu().compareWithFile->trigger();
        QVERIFY(rig.runUntil([&] { return window.findChild<CompareDialog*>() != nullptr; }));
        const QString shown =
            window.findChild<CompareDialog*>()->findChild<QLabel*>(QStringLiteral("notes"))->text();
        QVERIFY2(shown.contains(QStringLiteral("Buggy #2")) && shown.contains(QStringLiteral("Loose track")),
                 qPrintable(shown));
    }

    // Plugged in with another set-up on the controller: each answer, what reaches the controller
    // and what stays on disk.
    void aControllerWithAnotherSetUpAsksWhichToKeep_data() {
        // Each row gives the text of the button to press and whether the document's set-up should
        // reach the controller.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("sent");
        QTest::newRow("send") << QStringLiteral("Send this set-up") << true;
        QTest::newRow("use the controller's") << QStringLiteral("Use the controller's") << false;
    }
    void aControllerWithAnotherSetUpAsksWhichToKeep() {
        QFETCH(QString, answer);
        QFETCH(bool, sent);
        WindowRig rig;
        MainWindow& window = rig.window();
        const QString path = writeHomeSetUp(m_files, QStringLiteral("meet.DATA"));
        // The file's bytes before plugging in. Neither answer may rewrite the file.
        const QByteArray onDisk = fileBytes(path);
        QVERIFY(window.openSetUpFile(path));

        // Compare first: the comparison, then the question again.
        QStringList asked;
        // Answers by position. The first question is answered with Compare..., the comparison it
        // opens is closed, and the repeated question gets the row's answer.
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // Message boxes are recorded by their text and other modals by their class name, which
            // includes the namespace.
            asked << (box ? box->text() : modal->metaObject()->className());
            if (asked.size() == 1)
                return pressButtonNamed(QStringLiteral("Compare..."))(modal);
            if (asked.size() == 2)
                return modal->close(), void();
            pressButtonNamed(answer)(modal);
        });
        // Plugging in a controller that holds a different set-up raises the question.
        SimCurrentController& controller = connectController(rig);
        QVERIFY(rig.runUntil([&] { return asked.size() >= 3; }));
        QVERIFY(rig.waitUntilIdle());
        QVERIFY(asked.front().contains(QStringLiteral("meet.DATA")));
        QCOMPARE(asked[1], QStringLiteral("tunerhub::CompareDialog"));
        // Exactly three modals appear: the question, the comparison, and the question again.
        QCOMPARE(asked.size(), 3);

        // After sending, the controller holds the file's 3. After keeping the controller's set-up,
        // it keeps its factory default.
        QCOMPARE(controller.settings().punchRate1, sent ? 3u : factoryDefaults().punchRate1);
        QCOMPARE(fileBytes(path), onDisk);
        // Using the controller's set-up closes the document, so the title drops the file name.
        // Sending keeps the document open.
        QCOMPARE(window.session().document().isOpen(), sent);
        QVERIFY(!window.isWindowModified());
        QCOMPARE(window.windowTitle(),
                 sent ? QStringLiteral("meet.DATA[*] \u2014 ") + kProgram : kProgram + QStringLiteral("[*]"));
    }
};

QTEST_MAIN(SetUpDocumentWindowTest)
#include "SetUpDocumentWindowTest.moc"
