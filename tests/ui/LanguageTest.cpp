// The ENGLISH and CHINESE tabs: every page in Chinese and back in English, at once, with the
// controller's values and unsent choices kept, the choice kept for the next start.

#include "ui/kit/Language.h"
#include "core/engine/ProgressText.h"
#include "core/engine/TransferFailureText.h"
#include "core/files/SettingsExport.h"
#include "core/files/SettingsFile.h"
#include "core/layout/ButtonPictures.h"
#include "core/layout/PageLayouts.h"
#include "core/model/ParameterTable.h"
#include "core/model/V1OptionTable.h"
#include "core/sim/SimCurrentController.h"
#include "core/sim/SimV1Controller.h"
#include "core/state/PageState.h"
#include "support/MessageCatalogue.h"
#include "ui/firmware/FirmwarePage.h"
#include "ui/kit/CoreText.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/support/WindowRig.h"
#include "ui/v1/V1Screen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <map>

using namespace tunerhub;
using namespace tunerhub::test;

namespace {

// Every text a user reads or hears, by where it is: captions, value boxes, list entries, help,
// menus and the names screen readers say.
std::map<QString, QString> shownTexts(MainWindow& window) {
    std::map<QString, QString> texts;
    int n = 0;
    auto keep = [&](const QString& where, const QString& text) {
        if (!text.trimmed().isEmpty())
            texts[where + QString::number(n++)] = text;
    };
    for (QAction* action : window.menuBar()->actions()) {
        keep(QStringLiteral("menu"), action->text());
        if (action->menu())
            for (QAction* item : action->menu()->actions())
                keep(QStringLiteral("menu item"), item->text());
    }
    // The hardware box names the hardware as the controller calls it, in every language.
    const QString hardware = window.firmwarePage()->hardwareText();
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        keep(QStringLiteral("name of ") + widget->metaObject()->className(), widget->accessibleName());
        keep(QStringLiteral("description of ") + widget->metaObject()->className(),
             widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget))
            keep(QStringLiteral("label"), label->text());
        else if (auto* box = qobject_cast<QLineEdit*>(widget); box && box->text() != hardware)
            keep(QStringLiteral("box"), box->text());
        else if (auto* list = qobject_cast<QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i)
                keep(QStringLiteral("list"), list->item(i)->text());
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                keep(QStringLiteral("choice"), combo->itemText(i));
    }
    return texts;
}

// English left in a Chinese text: a word of two or more letters that is not a unit, a number's
// suffix or a name kept in every language.
QString englishLeftIn(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    // Units are written as Chinese racers write them (°, 秒, 每节); rpm stays.
    static const QStringList kept{QStringLiteral("ESC"), QStringLiteral("USB"), QStringLiteral("LCD"),
                                  QStringLiteral("BEC"), QStringLiteral("rpm"), QStringLiteral("LED"),
                                  QStringLiteral("EXP"), QStringLiteral("Tuner"), QStringLiteral("Hub"),
                                  // key names, as the keys are labelled
                                  QStringLiteral("Home"), QStringLiteral("End")};
    for (const QRegularExpressionMatch& match : word.globalMatch(text))
        if (!kept.contains(match.captured(), Qt::CaseInsensitive))
            return match.captured();
    return {};
}

// The texts a message carries as they are, in every language.
QStringList plainTextsOf(const Message& message) {
    QStringList texts;
    if (!message.translatable() && message.arguments().empty())
        texts << QString::fromStdString(message.source());
    for (const Message& argument : message.arguments())
        texts << plainTextsOf(argument);
    return texts;
}

// Opens every page and every option list, so each text has been made.
void openEverything(WindowRig& rig) {
    MainWindow& window = rig.window();
    QTest::mouseClick(window.button(ButtonId::Firmware), Qt::LeftButton);
    for (std::uint32_t number = Page::General; number <= Page::Data; ++number) {
        QTest::mouseClick(window.button(buttonOfPage(number)), Qt::LeftButton);
        SettingsPageWidget* page = window.settingsPage(number);
        if (page->page() == SettingsPage::Data)
            continue;
        for (const FieldDescriptor& field : parameterOrder())
            if (page->valueBox(field.field) == nullptr)
                continue;
            else
                page->optionList(field.field);
    }
    window.v1Screen();
    for (CurveId curve : {CurveId::Throttle, CurveId::Brake, CurveId::Boost})
        window.curveEditor(curve);
    rig.advance(10);
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QCoreApplication::setOrganizationName(QStringLiteral("TunerHubLanguageTest"));
        QSettings().setValue(QStringLiteral("window/language"), QStringLiteral("en"));
    }

    void chineseEverywhereAndEnglishBack() {
        WindowRig rig;
        rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
        MainWindow& window = rig.window();
        openEverything(rig);
        // An unsent choice: picked in the list, never applied.
        QTest::mouseClick(window.button(ButtonId::Brake), Qt::LeftButton);
        SettingsPageWidget* brake = window.settingsPage(Page::Brake);
        rig.activate();
        QTest::mouseClick(brake->valueBox(&EscSettings::dragBrake), Qt::LeftButton);
        QListWidget* drag = brake->optionList(&EscSettings::dragBrake);
        QVERIFY(drag->isVisible());
        QListWidgetItem* last = drag->item(drag->count() - 1);
        drag->scrollToItem(last);
        QTest::mouseClick(drag->viewport(), Qt::LeftButton, {}, drag->visualItemRect(last).center());
        QCOMPARE(brake->valueText(&EscSettings::dragBrake), QStringLiteral("100%"));
        const std::uint32_t unsent = window.state().settings.dragBrake;
        const std::map<QString, QString> english = shownTexts(window);

        // The keyboard: Tab reaches the tab, Space presses it.
        PictureButton* chinese = window.button(ButtonId::Chinese);
        QCOMPARE(chinese->focusPolicy(), Qt::TabFocus);
        chinese->setFocus();
        QTest::keyClick(chinese, Qt::Key_Space);
        QCOMPARE(window.language(), Language::Chinese);
        QVERIFY(chinese->isChecked());
        QVERIFY(!window.button(ButtonId::English)->isChecked());
        // The marker moves to the tab of the language in use.
        chinese->repaint();
        window.button(ButtonId::English)->repaint();
        QCOMPARE(chinese->shownPicture(), languageTabPicture(ButtonId::Chinese, true));
        QCOMPARE(window.button(ButtonId::English)->shownPicture(),
                 languageTabPicture(ButtonId::English, true));

        openEverything(rig);
        QStringList untranslated;
        for (const auto& [where, text] : shownTexts(window))
            if (!englishLeftIn(text).isEmpty())
                untranslated << QStringLiteral("%1: \"%2\"").arg(where, text);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
        // Nothing re-read, nothing lost: the unsent choice is still chosen.
        QCOMPARE(brake->optionList(&EscSettings::dragBrake)->currentRow(), 100);
        QCOMPARE(window.state().settings.dragBrake, unsent);
        QCOMPARE(brake->valueText(&EscSettings::dragBrake), QStringLiteral("100%"));

        // The mouse: a click on ENGLISH brings every English text back.
        QTest::mouseClick(window.button(ButtonId::English), Qt::LeftButton);
        QCOMPARE(window.language(), Language::English);
        openEverything(rig);
        QTest::mouseClick(window.button(ButtonId::Brake), Qt::LeftButton);
        const std::map<QString, QString> back = shownTexts(window);
        for (const auto& [where, text] : english) {
            const auto found = back.find(where);
            QVERIFY2(found != back.end() && found->second == text,
                     qPrintable(where + QStringLiteral(": ") + text));
        }
    }

    void theTabsStayReachableOverTheV1Screen() {
        WindowRig rig;
        rig.bus().adaptor().attach(std::make_unique<SimV1Controller>(11, 18));
        rig.plugAdaptor();
        MainWindow& window = rig.window();
        QVERIFY(rig.runUntil([&] { return window.v1Screen()->isVisible(); }));
        PictureButton* chinese = window.button(ButtonId::Chinese);
        QCOMPARE(window.clientArea()->childAt(chinese->geometry().center()), chinese);
        QTest::mouseClick(chinese, Qt::LeftButton);
        QCOMPARE(window.language(), Language::Chinese);
        QCOMPARE(window.v1Screen()->list(&V1Settings::v1MotorTiming)->accessibleName(),
                 QStringLiteral("电机进角"));
        window.chooseLanguage(Language::English);
        QCOMPARE(window.v1Screen()->list(&V1Settings::v1MotorTiming)->accessibleName(),
                 QStringLiteral("Motor Timing"));
    }

    void theChoiceIsKeptAndTheFirstStartFollowsTheSystem() {
        {
            WindowRig rig;
            rig.window().chooseLanguage(Language::Chinese);
        }
        QCOMPARE(LanguageSwitch::stored(), Language::Chinese);
        {
            WindowRig rig;
            QCOMPARE(rig.window().language(), Language::Chinese);
            QVERIFY(rig.window().button(ButtonId::Chinese)->isChecked());
            rig.window().chooseLanguage(Language::English);
        }
        QCOMPARE(LanguageSwitch::stored(), Language::English);

        const std::pair<const char*, Language> locales[] = {
            {"zh_CN", Language::Chinese}, {"zh_TW", Language::Chinese}, {"zh_HK", Language::Chinese},
            {"en_US", Language::English}, {"de_DE", Language::English}, {"ja_JP", Language::English}};
        for (const auto& [name, language] : locales)
            QCOMPARE(LanguageSwitch::forLocale(QLocale(QString::fromLatin1(name))), language);
    }

    void theCoreMessagesAreTranslatedWithWhatTheyWereFilledWith() {
        LanguageSwitch language(Language::Chinese);
        // Every cut-off: each operation, cause and generation, with the part reached filled in.
        for (const Operation operation :
             {Operation::Send, Operation::SendV1, Operation::UpdateController, Operation::UpdateLcdBox})
            for (const FailureReason why :
                 {FailureReason::Unplugged, FailureReason::NoUsableReply, FailureReason::Refused})
                for (const bool firstGeneration : {false, true}) {
                    const std::string english =
                        tunerhub::english(cutOffText({operation, why, 42, firstGeneration}));
                    const QString cutOff = shown(cutOffText({operation, why, 42, firstGeneration}));
                    QVERIFY2(englishLeftIn(cutOff).isEmpty(), english.c_str());
                    if (operation == Operation::UpdateController || operation == Operation::UpdateLcdBox)
                        QVERIFY2(cutOff.contains(QStringLiteral("42%")), qPrintable(cutOff));
                }
        const QString apply = shown(cutOffText({Operation::Send, FailureReason::Unplugged}));
        QVERIFY2(apply.contains(QStringLiteral("“应用”")) && apply.contains(QStringLiteral("设置和曲线")),
                 qPrintable(apply));

        const std::vector<CurveId> curves{CurveId::Brake, CurveId::Throttle};
        const QString reset = shown(curvesResetText(curves));
        QVERIFY2(reset.contains(QStringLiteral("刹车")) && reset.contains(QStringLiteral("油门")),
                 qPrintable(reset));
        QVERIFY2(englishLeftIn(reset).isEmpty(), qPrintable(reset));
        const QString restarts = shown(readRestartsText());
        QVERIFY2(englishLeftIn(restarts).isEmpty(), qPrintable(restarts));

        // The export's question names the files as they are.
        const std::vector<std::filesystem::path> both{"/tmp/race.DATA", "/tmp/race.json"};
        QCOMPARE(shown(replaceQuestion(both)),
                 QStringLiteral("race.DATA 和 race.json 已存在。要覆盖它们吗？"));
        QCOMPARE(shown(replaceQuestion({both[1]})), QStringLiteral("race.json 已存在。要覆盖它吗？"));
        // Every kind of message the core makes: no English sentence is left but what the message
        // carries as it is (a path, the system's or the JSON reader's words), and a path holding
        // what a template holds comes through whole.
        for (const char* fileName : {"race", "odd\": %1 %2\nname"}) {
            QTemporaryDir folder;
            for (const CataloguedMessage& entry :
                 messageCatalogue(QFile::encodeName(folder.path()).toStdString(), fileName)) {
                const QString chinese = shown(entry.message);
                QString ownWords = chinese;
                for (const QString& plain : plainTextsOf(entry.message))
                    ownWords.remove(plain);
                // File kinds are named by their extensions in every language.
                static const QRegularExpression extension(QStringLiteral(R"(\.(xup|hgm|xut)\b)"));
                ownWords.remove(extension);
                QVERIFY2(englishLeftIn(ownWords).isEmpty(),
                         qPrintable(QString::fromStdString(entry.name) + QStringLiteral(": ") + chinese));
                if (entry.namesFile)
                    QVERIFY2(chinese.contains(QString::fromUtf8(fileName)), qPrintable(chinese));
            }
        }
        // A text the translation does not know is shown as it is.
        QCOMPARE(shown(Message("Messages", "No such text 1")), QStringLiteral("No such text 1"));
    }

    // Typing in an open list searches what the list shows: in Chinese, digits still reach an
    // option, a Latin letter finds none among Chinese options, and a Chinese character does.
    void typingSearchesTheShownOptions() {
        WindowRig rig;
        rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
        MainWindow& window = rig.window();
        window.chooseLanguage(Language::Chinese);
        QTest::mouseClick(window.button(ButtonId::Turbo), Qt::LeftButton);
        SettingsPageWidget* page = window.settingsPage(Page::Turbo);
        rig.activate();
        QLineEdit* box = page->valueBox(&EscSettings::turboDelay);
        QListWidget* list = page->optionList(&EscSettings::turboDelay);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(list->isVisible());
        QTest::keyClicks(box, QStringLiteral("0.1"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("0.1秒"));
        QTest::keyClicks(box, QStringLiteral("i"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("0.1秒"));
        QKeyEvent chinese(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("立"));
        QApplication::sendEvent(box, &chinese);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("立即"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(page->valueText(&EscSettings::turboDelay), QStringLiteral("立即"));
    }

    // BRAKE RATE2's list ran off the window's bottom edge and hid the chosen value. Every list of
    // every page opens inside the window, its chosen option in sight, in both languages.
    void everyListOpensInsideTheWindow() {
        WindowRig rig;
        rig.bus().adaptor().attach(std::make_unique<SimCurrentController>());
        rig.plugAdaptor();
        QVERIFY(rig.waitForRead());
        rig.activate(); // the read's progress window took the activation
        MainWindow& window = rig.window();
        rig.state().settings.boostTiming = 20; // every box of the Boost page can be opened
        rig.state().settings.turboActivation = 2;
        for (const Language language : {Language::English, Language::Chinese}) {
            window.chooseLanguage(language);
            for (std::uint32_t number = Page::General; number < Page::Data; ++number) {
                QTest::mouseClick(window.button(buttonOfPage(number)), Qt::LeftButton);
                SettingsPageWidget* page = window.settingsPage(number);
                page->showSettings();
                for (const FieldLayout& field : pageLayout(page->page()).fields) {
                    QListWidget* list = page->optionList(field.field);
                    if (list == nullptr || list->count() == 0)
                        continue;
                    QTest::mouseClick(page->valueBox(field.field), Qt::LeftButton);
                    const QByteArray name = describe(field.field).name;
                    QVERIFY2(list->isVisible(), name);
                    const QRect shown(list->mapTo(&window, QPoint(0, 0)), list->size());
                    QVERIFY2(window.rect().contains(shown), name);
                    const QRect chosen = list->visualItemRect(list->currentItem());
                    QVERIFY2(window.rect().contains(
                                 QRect(list->viewport()->mapTo(&window, chosen.topLeft()), chosen.size())),
                             name);
                    QTest::keyClick(page->valueBox(field.field), Qt::Key_Escape);
                }
            }
            QTest::mouseClick(window.button(ButtonId::Brake), Qt::LeftButton);
            QTest::mouseClick(window.settingsPage(Page::Brake)->valueBox(&EscSettings::brakeRate2),
                              Qt::LeftButton);
            rig.screenshot(language == Language::English ? QStringLiteral("brake-rate2-list")
                                                         : QStringLiteral("brake-rate2-list-chinese"));
            QTest::keyClick(window.settingsPage(Page::Brake)->valueBox(&EscSettings::brakeRate2),
                            Qt::Key_Escape);
        }
    }

    // Units as Chinese racers write them: degrees as °, seconds as 秒, the voltage per cell as
    // 每节 3.0V; rpm stays. The default marker stays on its option.
    void optionUnitsReadAsChineseRacersWriteThem() {
        LanguageSwitch language(Language::Chinese);
        std::map<std::string, Message> options;
        for (const FieldDescriptor& field : parameterOrder())
            for (std::size_t i = 0; i < field.options.size(); ++i)
                options.emplace(field.options[i], field.shownOptions[i]);
        for (const V1FieldDescriptor& field : v1Fields())
            for (std::size_t i = 0; i < field.options.size(); ++i)
                options.emplace(field.options[i], field.shownOptions[i]);
        static const QRegularExpression unit(QStringLiteral(R"(deg|\dS\b|V/Cell)"));
        for (const auto& [option, message] : options) {
            QCOMPARE(english(message), option);
            const QString text = shown(message);
            QVERIFY2(!text.contains(unit), qPrintable(text));
            QCOMPARE(text.endsWith(QStringLiteral("(*)")), option.ends_with("(*)"));
        }
        const std::pair<const char*, const char*> cases[] = {
            {"10deg", "10°"},
            {"0deg(*)", "0°(*)"},
            {"0.3S(*)", "0.3秒(*)"},
            {"1.0S", "1.0秒"},
            {"15deg/0.1S(*)", "15°/0.1秒(*)"},
            {"3.0V/Cell(*)", "每节 3.0V(*)"},
            {"15000rpm(*)", "15000rpm(*)"},
            {"Linear(*)", "线性(*)"},
        };
        for (const auto& [english, chinese] : cases)
            QCOMPARE(shown(options.at(english)), QString::fromUtf8(chinese));
    }

    // One setting, one name: a caption and the help that explains it use the same term, and the
    // first-generation screen calls the cut-off what the current pages call it.
    void aCaptionAndItsHelpUseOneTerm() {
        LanguageSwitch language(Language::Chinese);
        const std::pair<std::uint32_t EscSettings::*, const char*> terms[] = {
            {&EscSettings::turboSlopeOff, "退出速率"},
            {&EscSettings::turboSlopeOn, "介入速率"},
            {&EscSettings::cutoffVoltage, "低压保护"}};
        for (const auto& [field, term] : terms) {
            const QString caption = coreText("Settings", describe(field).label);
            const QString help = coreText("Help", describe(field).helpText);
            QVERIFY2(caption.contains(QString::fromUtf8(term)), qPrintable(caption));
            QVERIFY2(help.contains(QString::fromUtf8(term)), qPrintable(help));
        }
        for (const V1FieldDescriptor& field : v1Fields()) {
            if (field.field != &V1Settings::v1CutoffVoltage)
                continue;
            QCOMPARE(coreText("V1Settings", field.label),
                     coreText("Settings", describe(&EscSettings::cutoffVoltage).label));
            QCOMPARE(shown(field.shownOptions.back()), coreText("Options", "Disable"));
        }
        // The presets are classes: the modified class beside the stock ones.
        QVERIFY(coreText("Options", "Modify").endsWith(QStringLiteral("组")));
        QVERIFY(coreText("Options", "Stock 17.5T").contains(QStringLiteral("组")));
        // Chinese writes its own ellipsis.
        for (const Message& progress : {transferringText(42), dataTransferringText(42)})
            QVERIFY2(!shown(progress).contains(QStringLiteral("..")), english(progress).c_str());
    }

private:
    QTemporaryDir m_settings;
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
