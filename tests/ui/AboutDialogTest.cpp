#include "ui/window/AboutDialog.h"
#include "ProgramVersion.h"

#include <QLabel>
#include <QtTest>

using namespace tunerhub;

// The About box shows the version the build was made with, the one project(VERSION) sets.
class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheProjectVersion() {
        AboutDialog about;
        const QString expected = QStringLiteral("Tuner Hub Version ") + QString::fromLatin1(kProgramVersion);
        QStringList texts;
        for (const QLabel* label : about.findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.contains(expected), qPrintable(texts.join(QStringLiteral(" | "))));
        // The version fits its label.
        for (const QLabel* label : about.findChildren<QLabel*>())
            if (label->text() == expected)
                QVERIFY(label->fontMetrics().horizontalAdvance(expected) <= label->width());
    }
};

QTEST_MAIN(AboutDialogTest)
#include "AboutDialogTest.moc"
