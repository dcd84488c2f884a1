/*
 * Opens device nodes that cannot be opened through HidapiTransport and checks that the refusal is
 * recorded with its errno and a text. AccessDiagnosis must then sort it into the matching
 * OpenRefusal. One case uses a path that does not exist, the other a file readable only by its
 * owner.
 */
#include "core/device/hidapi/HidapiTransport.h"
#include "core/device/AccessDiagnosis.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace tunerhub;

// The system transport tells why hidapi refused an open, so the user can be told what to do.
class HidapiTransportTest : public QObject {
    Q_OBJECT

private slots:
    void aMissingNodeIsReportedAsGone() {
        QTemporaryDir folder;
        const std::string node = folder.filePath(QStringLiteral("hidraw99")).toStdString();
        HidapiTransport transport;
        QVERIFY(!transport.open(node));
        const HidOpenError error = transport.lastOpenError();
        QCOMPARE(error.errorNumber, ENOENT);
        // The error text must name the node path, so the user sees which device failed.
        QVERIFY2(error.text.find(node) != std::string::npos, error.text.c_str());
        QCOMPARE(AccessDiagnosis::classify(error), OpenRefusal::Gone);
    }

    void aNodeThisUserMayNotOpenIsReportedAsAccessDenied() {
        // Root ignores file permissions, so the open would succeed and the EACCES case could not
        // arise.
        if (geteuid() == 0)
            QSKIP("root may open any file; run as a normal user to check this");
        QTemporaryDir folder;
        const QString node = folder.filePath(QStringLiteral("hidraw3"));
        QFile file(node);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Owner read only: an open that wants write access is refused with EACCES.
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
        HidapiTransport transport;
        QVERIFY(!transport.open(node.toStdString()));
        QCOMPARE(transport.lastOpenError().errorNumber, EACCES);
        QCOMPARE(AccessDiagnosis::classify(transport.lastOpenError()), OpenRefusal::AccessDenied);
    }
};

QTEST_GUILESS_MAIN(HidapiTransportTest)
#include "HidapiTransportTest.moc"
