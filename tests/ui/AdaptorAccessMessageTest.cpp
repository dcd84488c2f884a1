/*
 * Checks that the main window explains an adaptor it cannot use with exactly one message box,
 * keeps retrying without another box, and connects once the obstacle is gone. GuardedTransport
 * puts one device on the bus and counts how often the window tries to open it; SilentConnection is
 * what an allowed open hands back. Both tests drive all time through WindowClock and close each
 * box through ModalAnswerer. One test covers a node the system refuses to open. The other covers a
 * lock that a command-line copy holds, so the window should not try to open the node at all.
 */
#include "core/appstate/AppState.h"
#include "core/device/AdaptorLock.h"
#include "core/device/HidDeviceLibrary.h"
#include "core/device/HidTransport.h"
#include "ui/kit/SkinLibrary.h"
#include "ui/support/ModalAnswerer.h"
#include "ui/support/WindowClock.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

using namespace tunerhub;

namespace {

// An adaptor that answers nothing: enough for the connect report to go out.
class SilentConnection : public HidConnection {
public:
    // The path is kept so that path() can return a reference to it.
    explicit SilentConnection(std::string path) : m_path(std::move(path)) {}
    // Every write succeeds and every read returns 0, so the window never gets a reply, but nothing
    // fails either.
    std::size_t outputReportLength() const override { return 64; }
    bool writeControlReport(std::span<const std::uint8_t>) override { return true; }
    bool writeReport(std::span<const std::uint8_t>, int) override { return true; }
    int readReport(std::span<std::uint8_t>, int) override { return 0; }
    const std::string& path() const override { return m_path; }

private:
    std::string m_path;
};

// One adaptor on the bus whose node the system refuses to open until told otherwise.
class GuardedTransport : public HidTransport {
public:
    // The device is reported with whatever vendor and product ids are asked for, so any filter the
    // library uses finds it.
    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override {
        return {{"/dev/hidraw7", vendorId, productId}};
    }
    // Every attempt is counted, refused or not, so a test can tell how often the window tried and
    // whether it tried at all.
    std::unique_ptr<HidConnection> open(const std::string& path) override {
        ++attempts;
        if (refuse)
            return nullptr;
        return std::make_unique<SilentConnection>(path);
    }
    // Always EACCES with the system's wording, so the window has a permission refusal to explain.
    HidOpenError lastOpenError() const override {
        return {EACCES, "Failed to open a device with path '/dev/hidraw7': Permission denied"};
    }

    // Refusing is the default; the lock test turns it off before the window starts.
    bool refuse = true;
    int attempts = 0;
};

} // namespace

// Each slot builds its own transport, library, skins, clock and window, so the two tests share
// nothing but the environment.
class AdaptorAccessMessageTest : public QObject {
    Q_OBJECT

private slots:
    void aRefusedAdaptorIsExplainedOnceAndConnectsOnceAccessIsGiven() {
        GuardedTransport transport;
        HidDeviceLibrary library;
        library.addTransport(transport);
        const SkinLibrary skins({QStringLiteral(TUNERHUB_SKIN_SOURCE)});

        test::WindowClock clock;

        // Notes and closes every message box as it comes up, as a user would who takes a second to
        // read it.
        QStringList shown;
        // Only QMessageBox modals are noted and accepted; any other modal is left alone. The
        // screenshot is saved for the first box only, and only if its folder can be made.
        test::ModalAnswerer user([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            if (shown.isEmpty() && QDir().mkpath(QStringLiteral(TUNERHUB_SCREENSHOT_DIR)))
                box->grab().save(QStringLiteral(TUNERHUB_SCREENSHOT_DIR "/adaptor-access-denied.png"));
            shown << box->text();
            // One second passes on the window's clock while the box is up, so any timer due in
            // that time fires before the box closes.
            clock.pass(1000);
            box->accept();
        });

        MainWindow window(library, skins, &clock);
        window.show();
        // Up to five seconds of window time, which is enough for the connect attempt and the box
        // that follows it.
        clock.passUntil([&] { return !shown.isEmpty(); }, 5000);
        QCOMPARE(shown.size(), 1);
        const QString text = shown.front();
        QVERIFY2(text.contains(
                     QStringLiteral("plugged in at /dev/hidraw7, but it is not accessible to this user")),
                 qPrintable(text));
        // The fix for this copy: the installed rule, or the command that installs it.
        QVERIFY2(text.contains(QStringLiteral("run.sh --install")) ||
                     text.contains(QStringLiteral("70-tunerhub.rules")),
                 qPrintable(text));

        // The reconnect timer keeps trying, quietly.
        const int before = transport.attempts;
        // At least four further attempts in 1200 ms means a retry at least every 300 ms, and still
        // only the one box.
        clock.pass(1200);
        QVERIFY(transport.attempts >= before + 4);
        QCOMPARE(shown.size(), 1);

        // Once the transport opens the node, the next retry should link the adaptor with no
        // further message.
        transport.refuse = false;
        clock.passUntil([&] { return window.state().connection.linkType == LinkType::HidAdaptor; }, 3000);
        QCOMPARE(window.state().connection.linkType, LinkType::HidAdaptor);
        QCOMPARE(shown.size(), 1);
    }

    // The command line holds the adaptor: the window opens nothing of it, says who holds it once,
    // and connects as soon as the adaptor is free.
    void anAdaptorAnotherProgramHoldsIsNamedOnceAndTakenWhenFree() {
        // A private runtime folder, so the window's lock and the one held by the command line meet
        // there and never touch the user's own.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        GuardedTransport transport;
        transport.refuse = false;
        HidDeviceLibrary library;
        library.addTransport(transport);
        const SkinLibrary skins({QStringLiteral(TUNERHUB_SKIN_SOURCE)});
        // Held through a unique_ptr so that reset() can release the lock partway through the test.
        auto commandLine = std::make_unique<AdaptorLock>(
            adaptorLockFolder(runtime.path().toUtf8().constData()), "tunerhub-cli");
        // The command line must hold the adaptor first, or the rest of the test proves nothing.
        QVERIFY(commandLine->claim("/dev/hidraw7").taken);

        test::WindowClock clock;
        QStringList shown;
        test::ModalAnswerer user([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown << box->text();
                clock.pass(1000);
                box->accept();
            }
        });
        MainWindow window(library, skins, &clock);
        window.show();
        clock.passUntil([&] { return !shown.isEmpty(); }, 5000);
        QCOMPARE(shown.size(), 1);
        // The box names the holder with the same text the lock itself reports.
        QVERIFY2(shown.front().contains(QStringLiteral("/dev/hidraw7 is in use by ") +
                                        QString::fromStdString(commandLine->holderText())),
                 qPrintable(shown.front()));
        clock.pass(1200);
        // No open attempt at all while the lock is held: the window checks the lock before it
        // touches the node.
        QCOMPARE(transport.attempts, 0);
        QCOMPARE(shown.size(), 1);

        // Destroying the lock releases it; the window should then take the adaptor with a single
        // open.
        commandLine.reset();
        clock.passUntil([&] { return window.state().connection.linkType == LinkType::HidAdaptor; }, 3000);
        QCOMPARE(window.state().connection.linkType, LinkType::HidAdaptor);
        QCOMPARE(transport.attempts, 1);
        QCOMPARE(shown.size(), 1);
        // Now the window holds it: the command line is refused.
        AdaptorLock again(adaptorLockFolder(runtime.path().toUtf8().constData()), "tunerhub-cli");
        // The window now holds the lock, so a second command-line claim on the same path is
        // refused.
        QVERIFY(!again.claim("/dev/hidraw7").taken);
        qunsetenv("XDG_RUNTIME_DIR");
    }
};

// QTEST_MAIN makes the application object and runs the private slots in order.
QTEST_MAIN(AdaptorAccessMessageTest)
#include "AdaptorAccessMessageTest.moc"
