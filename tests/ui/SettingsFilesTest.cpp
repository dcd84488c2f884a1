// The whole-settings menu commands through the main window on the simulator: export, import and
// Reset Default, the dialogs they open and what reaches the controller and the files.

#include "core/engine/Session.h"
#include "core/files/SettingsFile.h"
#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"
#include "core/layout/ButtonPictures.h"
#include "core/layout/PageFields.h"
#include "core/model/CurveSampling.h"
#include "core/model/SettingsModel.h"
#include "core/model/V1OptionTable.h"
#include "core/sim/SimCurrentController.h"
#include "core/sim/SimV1Controller.h"
#include "support/CurveFixtures.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/WindowRig.h"
#include "ui/v1/V1Screen.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace tunerhub;
using tunerhub::test::ModalDriver;
using tunerhub::test::WindowRig;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A controller set up for a race: every setting one step past its default, a run log and three
// shaped curves.
SimCurrentController& attachRaceController(WindowRig& rig) {
    // Every setting with options is moved one step past its default. A default index of 0 among 3
    // options becomes 1, and the last index wraps to 0, so each such field differs from its
    // default.
    SimCurrentController& controller = rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
    EscSettings& settings = controller.settings();
    for (const FieldDescriptor& field : parameterOrder())
        if (!field.options.empty())
            settings.*field.field =
                (field.defaultIndex() + 1) % static_cast<std::uint32_t>(field.optionCount());
    // Fields without an option list cannot be stepped, so each is given a value of its own.
    settings.minBatteryVoltage = 68;
    settings.maxEscTemperature = 85;
    settings.maxMotorTemperature = 97;
    settings.maxMotorRpm = 41;
    // Each curve has at least one point off the straight line, so its curve differs from a
    // straight one.
    controller.curve(CurveId::Throttle) = shapedCurve({{0, 0}, {20, 35}, {55, 60}, {100, 100}});
    controller.curve(CurveId::Brake) = shapedCurve({{0, 0}, {40, 10}, {100, 100}});
    controller.curve(CurveId::Boost) = shapedCurve({{0, 0}, {30, 70}, {100, 100}});
    return controller;
}

// Connected, read, and the General page chosen.
bool readAndChooseGeneral(WindowRig& rig) {
    // Returns false if the read does not finish. It returns true only when the General button made
    // General the current page.
    rig.plugAdaptor();
    if (!rig.waitForRead())
        return false;
    QTest::mouseClick(rig.window().button(ButtonId::General), Qt::LeftButton);
    return rig.state().pages.currentPage == Page::General;
}

// The 27 parameters: what a send writes.
std::vector<std::uint32_t> parameters(const EscSettings& settings) {
    // Only fields with options are collected, in parameterOrder. Values such as maxMotorRpm are
    // not included, so the tests compare them separately.
    std::vector<std::uint32_t> values;
    for (const FieldDescriptor& field : parameterOrder())
        if (!field.options.empty())
            values.push_back(settings.*field.field);
    return values;
}

// Everything the six pages show.
QStringList pageTexts(MainWindow& window) {
    // Every field's shown text, page by page from General to Data in field order, so one list
    // comparison catches any changed display.
    QStringList texts;
    for (std::uint32_t number = Page::General; number <= Page::Data; ++number)
        for (const FieldDescriptor* field : fieldsOfPage(window.settingsPage(number)->page()))
            texts << window.settingsPage(number)->valueText(field->field);
    return texts;
}

// The order is boost, brake, throttle, which is why racedCurves[0], [1] and [2] are used as boost,
// brake and throttle below.
std::array<CurveData, 3> curvesOf(AppState& state) {
    return {state.boostCurve.data(), state.brakeCurve.data(), state.throttleCurve.data()};
}

std::array<CurveData, 3> curvesOf(const SimCurrentController& controller) {
    return {controller.curve(CurveId::Boost), controller.curve(CurveId::Brake),
            controller.curve(CurveId::Throttle)};
}

// Returns an empty vector when the file cannot be opened, so a missing file compares equal to an
// empty one.
Bytes fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return Bytes(data.begin(), data.end());
}

// Truncate makes each call replace the whole file, so one path can hold a different case each
// time. A failed QVERIFY here returns only from this helper.
void putFile(const QString& path, const Bytes& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

QStringList entries(const QString& folder) {
    // Hidden files and directories are listed too, so a left-over temporary file would show.
    // Sorting by name makes list comparisons independent of directory order.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A settings image of any length with a length field and checksum that agree with it.
Bytes consistentFile(std::size_t length) {
    // Bytes 2 to 5 hold the length, low byte first; for 798 they are 0x1E, 0x03, 0x00, 0x00. The
    // checksum is taken while bytes 6 and 7 are still zero, then stored there low byte first. The
    // whole image is returned in reverse byte order.
    Bytes image(length, 0);
    image[0] = 0x10;
    image[1] = 0xA0;
    for (std::size_t i = 0; i < 4; ++i)
        image[2 + i] = static_cast<std::uint8_t>(length >> (8 * i));
    image[9] = 0x01;
    const std::uint16_t sum = settingsImageChecksum(image);
    image[6] = static_cast<std::uint8_t>(sum);
    image[7] = static_cast<std::uint8_t>(sum >> 8);
    return Bytes(image.rbegin(), image.rend());
}

// Compared verbatim with the filters the export dialog receives.
const QStringList kFilters{QStringLiteral("(*.DATA) (*.DATA)"), QStringLiteral("All File (*.*) (*)")};
// The import also lists the readable copies.
const QStringList kImportFilters{QStringLiteral("(*.DATA *.json) (*.DATA *.json)"),
                                 QStringLiteral("All File (*.*) (*)")};

} // namespace

class SettingsFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsHome; // the program's QSettings for these tests, never the user's
    // Each test writes into its own subfolder or under names of its own.
    QTemporaryDir m_files;

private slots:
    void initTestCase() {
        QVERIFY(m_settingsHome.isValid() && m_files.isValid());
        // Redirected before any window exists, so the remembered folder and other QSettings values
        // stay in the temporary folder and carry between rigs.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsHome.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsHome.path());
        QCoreApplication::setOrganizationName(QStringLiteral("TunerHubTests"));
    }

    void exportResetImportApplyRestoresTheController() {
        WindowRig rig;
        MainWindow& window = rig.window();
        ModalDriver driver;
        SimCurrentController& controller = attachRaceController(rig);
        // The raced settings and curves as the controller holds them, compared later with what
        // comes back after the import and APPLY.
        const EscSettings raced = controller.settings();
        const std::array<CurveData, 3> racedCurves = curvesOf(controller);
        QVERIFY(readAndChooseGeneral(rig));
        QCOMPARE(curvesOf(rig.state()), racedCurves);
        // Captured after the read, these texts are what the import must restore exactly.
        const QStringList racedTexts = pageTexts(window);

        // Export: the file is the controller's settings, run log and curves; the copy says the same.
        const QString folder = m_files.filePath(QStringLiteral("round-trip"));
        QVERIFY(QDir().mkpath(folder));
        // The name has no extension; the export adds .DATA and writes a .json copy beside it.
        driver.chooseFile(folder + QStringLiteral("/track"));
        window.menu().exportSettings->trigger();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QCOMPARE(driver.seen().front().nameFilters, kFilters);
        QVERIFY(driver.seen().front().saving);
        QCOMPARE(entries(folder), (QStringList{QStringLiteral("track.DATA"), QStringLiteral("track.json")}));
        const QString dataFile = folder + QStringLiteral("/track.DATA");
        // The file must equal buildSettingsFile's image of the raced values, with the curves in
        // boost, brake, throttle order.
        QCOMPARE(fileBytes(dataFile),
                 buildSettingsFile(raced, racedCurves[0], racedCurves[1], racedCurves[2]));
        const SettingsJsonResult copy =
            readSettingsJson((folder + QStringLiteral("/track.json")).toStdString());
        QVERIFY2(copy.ok(), english(copy.error).c_str());
        QCOMPARE(copy.contents->settings, raced);
        QCOMPARE(copy.contents->throttle, racedCurves[2]);
        QCOMPARE(copy.contents->brake, racedCurves[1]);
        QCOMPARE(copy.contents->boost, racedCurves[0]);

        // Reset Default: the pair goes out, is started again, then the frame and the curves follow.
        rig.bus().adaptor().log().clear();
        window.menu().resetDefault->trigger();
        // The reset runs in the background, so the window is busy right after the trigger and the
        // test then waits for it to become idle.
        QCOMPARE(rig.state().connection.transferBusy, true);
        QVERIFY(rig.waitUntilIdle());
        const EscSettings defaults = factoryDefaults();
        QCOMPARE(parameters(controller.settings()), parameters(defaults));
        QVERIFY(controller.curve(CurveId::Throttle) != racedCurves[2]);
        const auto& sent = rig.bus().adaptor().log().messages;
        QVERIFY(sent.size() >= 3);
        // The first two messages are the same 2-byte message.
        const Bytes pair = sent[0].bytes;
        QCOMPARE(pair.size(), std::size_t{2});
        QCOMPARE(sent[1].bytes, pair);
        QCOMPARE(pageTexts(window)[1], QStringLiteral("Forward/Brake(*)")); // General: run mode

        // Import: every page and curve back as exported, and nothing sent to the controller.
        rig.bus().adaptor().log().clear();
        // Curves the controller holds after the reset, which the import must not replace on the
        // controller.
        const std::array<CurveData, 3> defaultCurves = curvesOf(controller);
        driver.chooseFile(dataFile);
        window.menu().importSettings->trigger();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        // The last dialog is the import's file dialog, opened for reading and offering the JSON
        // copies too.
        QVERIFY(!driver.seen().back().saving);
        QCOMPARE(driver.seen().back().nameFilters, kImportFilters);
        QCOMPARE(parameters(rig.state().settings), parameters(raced));
        QCOMPARE(rig.state().settings.maxMotorRpm, raced.maxMotorRpm);
        QCOMPARE(curvesOf(rig.state()), racedCurves);
        QCOMPARE(pageTexts(window), racedTexts);
        // The raced throttle curve's four points came back through the file.
        QCOMPARE(rig.state().throttleCurve.pointCount(), 4u);
        rig.advance(300);
        QCOMPARE(parameters(controller.settings()), parameters(defaults));
        QCOMPARE(curvesOf(controller), defaultCurves);
        // Only 1-byte messages may appear while nothing is applied.
        for (const auto& message : rig.bus().adaptor().log().messages)
            QVERIFY2(message.bytes.size() == 1, "only polls while nothing is applied");

        // APPLY: the controller holds the first settings and curves again, byte for byte.
        QTest::mouseClick(window.button(ButtonId::Apply), Qt::LeftButton);
        QVERIFY(rig.waitUntilIdle());
        QCOMPARE(parameters(controller.settings()), parameters(raced));
        QCOMPARE(curvesOf(controller), racedCurves);
        rig.screenshot(QStringLiteral("settings-imported"));
    }

    void refusedFilesChangeNothing() {
        WindowRig rig;
        MainWindow& window = rig.window();
        ModalDriver driver;
        attachRaceController(rig);
        QVERIFY(readAndChooseGeneral(rig));
        // Snapshots taken after the read. Every refused import must leave all three unchanged.
        const EscSettings before = rig.state().settings;
        const std::array<CurveData, 3> curvesBefore = curvesOf(rig.state());
        const QStringList textsBefore = pageTexts(window);

        // A good file of other settings, then damaged in the ways a file can be.
        EscSettings other = factoryDefaults();
        other.runningMode = 2;
        other.maxMotorRpm = 300; // a byte sum above what 16 bits hold needs no special case
        const CurveData line = shapedCurve({{0, 0}, {100, 100}});
        const Bytes good = buildSettingsFile(other, line, line, line);
        // Each damaged case is a copy of the good file with one change applied.
        auto damaged = [&good](auto change) {
            Bytes bytes = good;
            change(bytes);
            return bytes;
        };
        struct Case {
            const char* name;
            Bytes bytes;
            // The button pressed in the error box. Ok and Cancel must both leave everything as it
            // was.
            QMessageBox::StandardButton answer;
        };
        const std::vector<Case> cases{
            {"swapped magic", damaged([](Bytes& b) { std::swap(b[798], b[797]); }), QMessageBox::Ok},
            {"one byte longer than its length", damaged([](Bytes& b) { b.insert(b.begin(), 0); }),
             QMessageBox::Ok},
            {"one byte shorter than its length", damaged([](Bytes& b) { b = Bytes(b.begin() + 1, b.end()); }),
             QMessageBox::Cancel},
            {"one changed data byte", damaged([](Bytes& b) { b[400] ^= 0x01; }), QMessageBox::Ok},
            {"consistent but not 799 bytes", consistentFile(798), QMessageBox::Ok},
            {"empty", {}, QMessageBox::Cancel},
        };
        for (const Case& c : cases) {
            // One path serves every case, since putFile truncates it each time.
            const QString path = m_files.filePath(QStringLiteral("refused.DATA"));
            putFile(path, c.bytes);
            // Cleared so seen().back() is this case's error box and allAnswered covers only this
            // case's answers.
            driver.clear();
            driver.chooseFile(path);
            driver.answer(c.answer);
            window.menu().importSettings->trigger();
            QVERIFY2(driver.allAnswered(), qPrintable(QString::fromUtf8(c.name) + u'\n' + driver.report()));
            const ModalDriver::Seen& box = driver.seen().back();
            QCOMPARE(box.title, QStringLiteral("Import"));
            QCOMPARE(box.text, QStringLiteral("Import file error!"));
            QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
            QVERIFY2(rig.state().settings == before, c.name);
            QVERIFY2(curvesOf(rig.state()) == curvesBefore, c.name);
            QCOMPARE(pageTexts(window), textsBefore);
        }

        // The undamaged file is taken, so the refusals above were the damage's doing.
        putFile(m_files.filePath(QStringLiteral("good.DATA")), good);
        driver.clear();
        driver.chooseFile(m_files.filePath(QStringLiteral("good.DATA")));
        window.menu().importSettings->trigger();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        // Both values come from the other set-up, so the file was read in full.
        QCOMPARE(rig.state().settings.runningMode, 2u);
        QCOMPARE(rig.state().settings.maxMotorRpm, 300u);
    }

    void importTakesTheReadableCopyAndRefusesADamagedOne() {
        WindowRig rig;
        MainWindow& window = rig.window();
        ModalDriver driver;
        SimCurrentController& controller = attachRaceController(rig);
        const EscSettings raced = controller.settings();
        const std::array<CurveData, 3> racedCurves = curvesOf(controller);
        QVERIFY(readAndChooseGeneral(rig));
        const QStringList racedTexts = pageTexts(window);
        const QString folder = m_files.filePath(QStringLiteral("copies"));
        QVERIFY(QDir().mkpath(folder));
        driver.chooseFile(folder + QStringLiteral("/track"));
        window.menu().exportSettings->trigger();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        const QString copy = folder + QStringLiteral("/track.json");
        QVERIFY(QFile::exists(copy));

        // The pages move away from the exported set-up, then the copy brings every value back.
        const SettingsFileContents other{factoryDefaults(), shapedCurve({{0, 0}, {100, 100}}),
                                         shapedCurve({{0, 0}, {100, 100}}),
                                         shapedCurve({{0, 0}, {100, 100}})};
        const QString otherFile = folder + QStringLiteral("/other.DATA");
        putFile(otherFile, buildSettingsFile(other.settings, other.boost, other.brake, other.throttle));
        driver.clear();
        driver.chooseFile(otherFile);
        window.menu().importSettings->trigger();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QVERIFY(pageTexts(window) != racedTexts);

        // The other file's values are not sent: Import asks before it replaces them.
        driver.clear();
        // The other file's values are still unsent, so the next import asks first. Discard drops
        // them.
        driver.answer(QMessageBox::Discard);
        driver.chooseFile(copy);
        window.menu().importSettings->trigger();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        // The JSON copy is reached through the import dialog's own filters.
        QCOMPARE(driver.seen().back().nameFilters, kImportFilters);
        QCOMPARE(parameters(rig.state().settings), parameters(raced));
        QCOMPARE(rig.state().settings.maxMotorRpm, raced.maxMotorRpm);
        QCOMPARE(curvesOf(rig.state()), racedCurves);
        QCOMPARE(pageTexts(window), racedTexts);

        // A damaged copy, and one of a first-generation controller: refused with the reason, and
        // nothing changes.
        const QByteArray good = [&copy] {
            QFile file(copy);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // Replaces the runningMode object up to its first closing brace with one whose value, 7,
        // is outside the list.
        const QByteArray offList =
            QString::fromUtf8(good)
                .replace(QRegularExpression(QStringLiteral("\"runningMode\": \\{[^}]*\\}")),
                         QStringLiteral("\"runningMode\": {\"value\": 7}"))
                .toUtf8();
        // Proves the pattern matched, or the first case would only repeat the good file.
        QVERIFY(offList != good);
        const struct {
            QByteArray text;
            QString reason;
        } refused[] = {{offList, QStringLiteral("settings.runningMode.value: 7 is not between 0 and 2")},
                       {good.left(good.size() / 2), QStringLiteral("track.json: line ")},
                       {QByteArray::fromStdString(v1SettingsToJson(v1Defaults())),
                        QStringLiteral("first-generation controller")}};
        for (const auto& c : refused) {
            putFile(copy, Bytes(c.text.begin(), c.text.end()));
            driver.clear();
            driver.chooseFile(copy);
            driver.answer(QMessageBox::Ok);
            window.menu().importSettings->trigger();
            QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
            const ModalDriver::Seen& box = driver.seen().back();
            QCOMPARE(box.title, QStringLiteral("Import"));
            QVERIFY2(box.text.startsWith(QStringLiteral("Import file error!")), qPrintable(box.text));
            QVERIFY2(box.text.contains(c.reason), qPrintable(box.text));
            // After every refusal the pages, settings and curves must still hold the raced values
            // from the copy.
            QCOMPARE(parameters(rig.state().settings), parameters(raced));
            QCOMPARE(curvesOf(rig.state()), racedCurves);
            QCOMPARE(pageTexts(window), racedTexts);
        }
    }

    void exportNamesTheFileAndAsksBeforeOverwriting() {
        WindowRig rig;
        MainWindow& window = rig.window();
        ModalDriver driver;
        attachRaceController(rig);
        QVERIFY(readAndChooseGeneral(rig));

        const QString folder = m_files.filePath(QStringLiteral("cars.v2"));
        QVERIFY(QDir().mkpath(folder));
        struct Name {
            const char* chosen;
            const char* written;
        };
        // Only the last extension is replaced by .DATA: "set.txt" and "my.set.txt" become
        // "set.DATA" and "my.set.DATA", "plain" gains it, and "kept.DATA" is kept.
        for (const Name& name : {Name{"set.txt", "set.DATA"}, Name{"plain", "plain.DATA"},
                                 Name{"kept.DATA", "kept.DATA"}, Name{"my.set.txt", "my.set.DATA"}}) {
            driver.clear();
            driver.chooseFile(folder + u'/' + QLatin1StringView(name.chosen));
            window.menu().exportSettings->trigger();
            QVERIFY2(driver.allAnswered(), name.chosen);
            const QString written = folder + u'/' + QLatin1StringView(name.written);
            QVERIFY2(QFile::exists(written), name.written);
            // chopped(4) drops "DATA" and keeps the dot, so "set.DATA" gives "set.json".
            QVERIFY2(QFile::exists(written.chopped(4) + QStringLiteral("json")), name.written);
        }
        // Four names, each written as a .DATA file and a .json copy.
        QCOMPARE(entries(folder).size(), 8);

        // Existing and not empty: the question names the file, and No leaves it alone.
        const QString target = folder + QStringLiteral("/set.DATA");
        const QString copy = folder + QStringLiteral("/set.json");
        // Twenty non-empty bytes, and the copy is removed, so only the data file exists.
        const Bytes old(20, 0x5A);
        putFile(target, old);
        QFile::remove(copy);
        driver.clear();
        // "set" with no extension resolves to the existing set.DATA.
        driver.chooseFile(folder + QStringLiteral("/set"));
        driver.answer(QMessageBox::No);
        window.menu().exportSettings->trigger();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QCOMPARE(driver.seen().back().title, QStringLiteral("Save as..."));
        QCOMPARE(driver.seen().back().text,
                 QStringLiteral("set.DATA already exists. Do you want to overwrite it?"));
        QCOMPARE(driver.seen().back().buttons, QMessageBox::Yes | QMessageBox::No);
        // No leaves the old bytes and writes no copy either.
        QCOMPARE(fileBytes(target), old);
        QVERIFY(!QFile::exists(copy));

        // A racer's own NAME.json is asked about too, even with no NAME.DATA beside it.
        const QString ownCopy = folder + QStringLiteral("/car2.json");
        const Bytes notes{'{', '"', 'm', 'y', '"', ':', '1', '}'};
        putFile(ownCopy, notes);
        driver.clear();
        driver.chooseFile(folder + QStringLiteral("/car2"));
        driver.answer(QMessageBox::No);
        window.menu().exportSettings->trigger();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QCOMPARE(driver.seen().back().text,
                 QStringLiteral("car2.json already exists. Do you want to overwrite it?"));
        QCOMPARE(fileBytes(ownCopy), notes);
        // Declining leaves the racer's JSON untouched, and the data file is not written alone.
        QVERIFY(!QFile::exists(folder + QStringLiteral("/car2.DATA")));

        // Both there: one question names both, and Yes replaces both.
        putFile(copy, notes);
        driver.clear();
        driver.chooseFile(folder + QStringLiteral("/set.txt"));
        driver.answer(QMessageBox::Yes);
        window.menu().exportSettings->trigger();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        // Two modals in all: the file dialog and the one question.
        QCOMPARE(driver.seen().size(), std::size_t{2});
        QCOMPARE(driver.seen().back().text,
                 QStringLiteral("set.DATA and set.json already exist. Do you want to overwrite them?"));
        // The export replaced the 20 old bytes with the full 799-byte image.
        QCOMPARE(fileBytes(target).size(), std::size_t{799});
        QVERIFY(readSettingsJson(copy.toStdString()).ok());

        // Empty files are overwritten without a question.
        putFile(target, {});
        putFile(copy, {});
        driver.clear();
        driver.chooseFile(target);
        window.menu().exportSettings->trigger();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        // Only the file dialog appears when both existing files are empty.
        QCOMPARE(driver.seen().size(), std::size_t{1});
        QCOMPARE(fileBytes(target).size(), std::size_t{799});
        QVERIFY(readSettingsJson(copy.toStdString()).ok());

        // Cancel writes nothing.
        const QStringList before = entries(folder);
        driver.clear();
        driver.cancelFileDialog();
        window.menu().exportSettings->trigger();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QCOMPARE(entries(folder), before);
    }

    void lastFolderIsSharedAndRemembered() {
        const QString first = m_files.filePath(QStringLiteral("track-a"));
        const QString second = m_files.filePath(QStringLiteral("track-b"));
        QVERIFY(QDir().mkpath(first) && QDir().mkpath(second));
        {
            WindowRig rig;
            ModalDriver driver;
            attachRaceController(rig);
            QVERIFY(readAndChooseGeneral(rig));
            driver.chooseFile(first + QStringLiteral("/setup"));
            rig.window().menu().exportSettings->trigger();
            // The import is cancelled but still shows the folder it opened in, seen()[1], which
            // must be the export's folder.
            driver.cancelFileDialog(); // the import opens where the export ended
            rig.window().menu().importSettings->trigger();
            QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
            QCOMPARE(driver.seen()[1].directory, first);

            driver.clear();
            driver.chooseFile(second + QStringLiteral("/setup"));
            rig.window().menu().exportSettings->trigger();
            QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        }
        // The next run starts there too.
        WindowRig rig;
        ModalDriver driver;
        attachRaceController(rig);
        QVERIFY(readAndChooseGeneral(rig));
        driver.cancelFileDialog();
        rig.window().menu().importSettings->trigger();
        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        QCOMPARE(driver.seen()[0].directory, second);
    }

    void failedWriteKeepsTheOldFileAndSaysWhy_data() {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("file size limit") << false;
    }

    void failedWriteKeepsTheOldFileAndSaysWhy() {
        QFETCH(bool, readOnlyFolder);
        if (readOnlyFolder && ::geteuid() == 0)
            QSKIP("root writes into read-only folders; the file size limit row covers root");
        WindowRig rig;
        MainWindow& window = rig.window();
        ModalDriver driver;
        attachRaceController(rig);
        QVERIFY(readAndChooseGeneral(rig));

        const QString folder =
            m_files.filePath(readOnlyFolder ? QStringLiteral("locked") : QStringLiteral("small"));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/race.DATA");
        const Bytes old(40, 0x33);
        putFile(target, old);

        // The original limit is kept so it can be restored afterwards.
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignored, the
        // write fails with EFBIG instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Runs with the Yes to the overwrite question, so the dialog and the question work
        // normally and only the write meets the limit.
        auto limitWrites = [&] {
            if (readOnlyFolder) {
                // Without write permission on the folder, no file can be created there, which
                // gives EACCES.
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
                return;
            }
            rlimit small = saved;
            // A 100-byte limit lets the 40-byte old file exist but stops a 799-byte export.
            small.rlim_cur = 100;
            ::setrlimit(RLIMIT_FSIZE, &small);
        };
        // Runs with the Ok on the failure box and again after the trigger. Restoring twice is
        // harmless and also covers a box that never appeared.
        auto allowWrites = [&] {
            ::setrlimit(RLIMIT_FSIZE, &saved);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        driver.chooseFile(target);
        driver.answer(QMessageBox::Yes, limitWrites);
        driver.answer(QMessageBox::Ok, allowWrites);
        window.menu().exportSettings->trigger();
        allowWrites();
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY2(driver.allAnswered(), qPrintable(driver.report()));
        const ModalDriver::Seen& failure = driver.seen().back();
        QCOMPARE(failure.icon, QMessageBox::Warning);
        // The failure box takes the window's title as its own.
        QCOMPARE(failure.title, window.windowTitle());
        QVERIFY2(failure.text.contains(target), qPrintable(failure.text));
        const QString reason =
            QString::fromStdString(std::generic_category().message(readOnlyFolder ? EACCES : EFBIG));
        QVERIFY2(failure.text.contains(reason), qPrintable(failure.text));
        QCOMPARE(fileBytes(target), old);
        // Neither a temporary file nor a .json copy is left beside the kept file.
        QCOMPARE(entries(folder), QStringList{QStringLiteral("race.DATA")});
    }

    void commandsWaitForAChosenPageAndAnIdleWindow() {
        WindowRig rig;
        MainWindow& window = rig.window();
        ModalDriver driver;

        // No controller: no dialog opens, nothing changes.
        const EscSettings idle = rig.state().settings;
        // With no controller, none of the three commands opens a dialog or changes the settings.
        for (QAction* command :
             {window.menu().exportSettings, window.menu().importSettings, window.menu().resetDefault})
            command->trigger();
        rig.advance(100);
        QVERIFY2(driver.allAnswered() && driver.seen().empty(), qPrintable(driver.report()));
        QVERIFY(rig.state().settings == idle);

        SimCurrentController& controller = attachRaceController(rig);
        const EscSettings raced = controller.settings();
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());

        // Read, but no page chosen yet: Reset Default does nothing.
        QVERIFY(rig.state().pages.currentPage > Command::Default);
        rig.bus().adaptor().log().clear();
        window.menu().resetDefault->trigger();
        // The reset never starts, so the window is not busy and only polls are sent.
        QCOMPARE(rig.state().connection.transferBusy, false);
        QCOMPARE(parameters(rig.state().settings), parameters(raced));
        rig.advance(300);
        QCOMPARE(parameters(controller.settings()), parameters(raced));
        for (const auto& message : rig.bus().adaptor().log().messages)
            QVERIFY2(message.bytes.size() == 1, "only polls");

        // While APPLY's send runs, none of the three does anything.
        QTest::mouseClick(window.button(ButtonId::General), Qt::LeftButton);
        window.session().choose(&EscSettings::punchRate1, 3);
        QTest::mouseClick(window.button(ButtonId::Apply), Qt::LeftButton);
        // APPLY's send is running, so the three commands below meet a busy window.
        QVERIFY(window.isBusy());
        for (QAction* command :
             {window.menu().exportSettings, window.menu().importSettings, window.menu().resetDefault})
            command->trigger();
        // The import did not replace the edit, and the reset did not touch it.
        QCOMPARE(rig.state().settings.punchRate1, 3u);
        QVERIFY(rig.waitUntilIdle());
        QVERIFY2(driver.allAnswered() && driver.seen().empty(), qPrintable(driver.report()));
        // APPLY still delivered its value, so the commands did not interrupt the send.
        QCOMPARE(controller.settings().punchRate1, 3u);
    }

    void resetDefaultOnAV1ControllerSendsTheScreensDefaults() {
        WindowRig rig;
        MainWindow& window = rig.window();
        ModalDriver driver;
        SimV1Controller& controller = rig.bus().adaptor().attach(std::make_unique<SimV1Controller>(11, 18));
        // Every first-generation field is moved one step past its default, with a wrap at the end
        // of its options.
        for (const V1FieldDescriptor& field : v1Fields())
            controller.settings().*field.field =
                (field.defaultIndex() + 1) % static_cast<std::uint32_t>(field.options.size());
        const V1Settings raced = controller.settings();
        rig.plugAdaptor();
        // The V1 screen appears once the controller is read. The test then waits until the window
        // is no longer busy.
        QVERIFY(rig.runUntil([&] { return window.v1Screen()->isVisible(); }));
        QVERIFY(rig.waitUntilIdle());
        QVERIFY(rig.runUntil([&] { return !window.isBusy(); }));

        // The file commands belong to the current controller only.
        window.menu().exportSettings->trigger();
        window.menu().importSettings->trigger();
        rig.advance(100);
        QVERIFY2(driver.seen().empty() && driver.allAnswered(), qPrintable(driver.report()));

        window.menu().resetDefault->trigger();
        // The reset runs in the background, as it does for the current controller.
        QCOMPARE(rig.state().connection.transferBusy, true);
        QVERIFY(rig.waitUntilIdle());
        V1Settings expected = v1Defaults();
        // The expected result is the screen's defaults with the controller's own subtype, which
        // the reset leaves as it was.
        expected.v1Subtype = controller.settings().v1Subtype;
        QVERIFY(controller.settings() != raced);
        QVERIFY(controller.settings() == expected);
        // The screen reports the finished send.
        QCOMPARE(window.v1Screen()->status(), QStringLiteral("Send Ok"));
    }
};

QTEST_MAIN(SettingsFilesTest)
#include "SettingsFilesTest.moc"
