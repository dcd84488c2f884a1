// Where the program keeps its preferences, and the last folder carried over from earlier versions.

#include "ui/app/ProgramNames.h"
#include "ui/window/LastSettingsFolder.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace tunerhub;

class ProgramNamesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home; // stands in for ~/.config

    static QSettings earlierPreferences() {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                         QStringLiteral("Unknown Organization"), QStringLiteral("Tuner Hub"));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.path());
        nameTheProgram();
    }

    void preferencesAreKeptInAFolderNamedAfterTheProgram() {
        const QSettings preferences;
        QCOMPARE(preferences.fileName(), m_home.filePath(QStringLiteral("tunerhub/tunerhub.conf")));
        // Qt adds a display name to every title that does not end with it; the titles say it once.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    }

    void theLastFolderOfAnEarlierVersionIsCarriedOverOnce() {
        {
            QSettings earlier = earlierPreferences();
            earlier.setValue(kLastSettingsFolderKey, QStringLiteral("/home/racer/setups/indoor"));
        }
        carryOverEarlierPreferences();
        QCOMPARE(QSettings().value(kLastSettingsFolderKey).toString(),
                 QStringLiteral("/home/racer/setups/indoor"));
        QVERIFY(QFile::exists(m_home.filePath(QStringLiteral("tunerhub/tunerhub.conf"))));

        // From then on the program's own choice counts; the old file is left alone.
        QSettings().setValue(kLastSettingsFolderKey, QStringLiteral("/home/racer/setups/outdoor"));
        {
            QSettings earlier = earlierPreferences();
            earlier.setValue(kLastSettingsFolderKey, QStringLiteral("/home/racer/old"));
        }
        carryOverEarlierPreferences();
        QCOMPARE(QSettings().value(kLastSettingsFolderKey).toString(),
                 QStringLiteral("/home/racer/setups/outdoor"));
        QCOMPARE(earlierPreferences().value(kLastSettingsFolderKey).toString(),
                 QStringLiteral("/home/racer/old"));
    }

    void withoutEarlierPreferencesNothingIsWritten() {
        QTemporaryDir home;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
        carryOverEarlierPreferences();
        QVERIFY(!QSettings().contains(kLastSettingsFolderKey));
        QVERIFY(!QFile::exists(home.filePath(QStringLiteral("tunerhub/tunerhub.conf"))));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.path());
    }
};

QTEST_MAIN(ProgramNamesTest)
#include "ProgramNamesTest.moc"
