/*
 * Tests the desktop notifier and the file-manager reveal against a private session bus.
 * initTestCase starts dbus-daemon and points DBUS_SESSION_BUS_ADDRESS at it before any session
 * connection is made, and each test registers its own service object on a separately named
 * connection. StandInNotifications records every Notify call and hands out ids 41, 42 and so on;
 * StandInFileManager records the URIs it is asked to show. One test registers no service at all,
 * to exercise the fall-backs.
 */
#include "app/FileManagerReveal.h"
#include "app/FreedesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// Stand-ins of the desktop's notification service and file manager, on a session
// bus of the test's own.
class StandInNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Keeps only the arguments the tests check; the id to replace, the hints and the timeout are
    // dropped.
    struct Call {
        QString appName;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
    };
    QList<Call> calls;

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        Q_UNUSED(replacesId);
        Q_UNUSED(hints);
        Q_UNUSED(timeout);
        calls.append({appName, appIcon, summary, body, actions});
        // The first call returns 41, which is the id the click test treats as its own
        // notification.
        return uint(40 + calls.size());
    }
};

class StandInFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shown;

public slots:
    // Records every URI it is asked to show; startupId is ignored.
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId);
        shown << uris;
    }
};

class TestDesktopBus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void notificationSaysHowItWentAndClickActivates();
    void withoutServicesNothingHappens();
    void fileManagerShowsTheFileSelected();

private:
    // The daemon runs for all tests and is stopped in cleanupTestCase.
    QProcess m_bus;
    QString m_address;
};

void TestDesktopBus::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    // Skipped rather than failed when no daemon can be found.
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed (package dbus-daemon): no private session bus to test against");
    // --nofork keeps the daemon a child process the test can stop, and --print-address writes the
    // bus address as the first line of output.
    m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    QVERIFY(m_bus.waitForStarted());
    // Waits until the address line has arrived.
    QTRY_VERIFY(m_bus.canReadLine());
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
    // Before anything asks for the session bus: the program's side connects here.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TestDesktopBus::cleanupTestCase()
{
    // Stops the daemon only when it is still running; after a skip it was never started.
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.terminate();
        m_bus.waitForFinished();
    }
}

void TestDesktopBus::notificationSaysHowItWentAndClickActivates()
{
    // A connection under its own name, separate from sessionBus(), so the service reaches the
    // notifier the way another program would.
    QDBusConnection service = QDBusConnection::connectToBus(m_address, QStringLiteral("notifications"));
    StandInNotifications notifications;
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.Notifications")));

    FreedesktopNotifier notifier(QStringLiteral("org.marvetta.Quorvane"));
    QSignalSpy activated(&notifier, &DesktopNotifier::activated);
    notifier.notify(QStringLiteral("Conversion finished"), QStringLiteral("38 books converted, 2 failed"));
    QTRY_COMPARE(notifications.calls.size(), 1);
    const StandInNotifications::Call call = notifications.calls.first();
    QCOMPARE(call.appIcon, QStringLiteral("org.marvetta.Quorvane"));
    QCOMPARE(call.summary, QStringLiteral("Conversion finished"));
    QCOMPARE(call.body, QStringLiteral("38 books converted, 2 failed"));
    // Actions come as key and label pairs, so an even count with a "default" key means a click can
    // be reported back.
    QVERIFY(call.actions.size() % 2 == 0 && call.actions.contains(QStringLiteral("default")));
    // Let the notifier learn its notification's id before the click.
    QTest::qWait(100);

    // Another program's notification clicked, then ours.
    for (uint id : {7u, 41u}) {
        // Sent for id 7 and then for id 41; only 41 matches the id returned for our notification,
        // so exactly one activated signal is expected.
        QDBusMessage click = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                        QStringLiteral("org.freedesktop.Notifications"),
                                                        QStringLiteral("ActionInvoked"));
        click << id << QStringLiteral("default");
        QVERIFY(service.send(click));
    }
    QTRY_COMPARE(activated.size(), 1);

    // Removed so the next test finds no notification service on the bus.
    service.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("notifications"));
}

void TestDesktopBus::withoutServicesNothingHappens()
{
    FreedesktopNotifier notifier(QStringLiteral("org.marvetta.Quorvane"));
    QSignalSpy activated(&notifier, &DesktopNotifier::activated);
    notifier.notify(QStringLiteral("Conversion finished"), QStringLiteral("1 book converted"));
    // A fixed wait, because nothing should happen and so there is no event to wait for.
    QTest::qWait(200);
    QCOMPARE(activated.size(), 0);

    // No file manager on the bus: the folder opens instead.
    QString opened;
    // The callback receives the folder part of the path.
    revealInFileManager(QStringLiteral("/books/out/a.djvu"), [&](const QString &folder) { opened = folder; });
    QTRY_COMPARE(opened, QStringLiteral("/books/out"));
}

void TestDesktopBus::fileManagerShowsTheFileSelected()
{
    QDBusConnection service = QDBusConnection::connectToBus(m_address, QStringLiteral("filemanager"));
    StandInFileManager fileManager;
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fileManager,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    bool folderOpened = false;
    // The path holds a space, so the expected URI shows it percent-encoded as %20.
    revealInFileManager(QStringLiteral("/books/out/a tale.djvu"), [&](const QString &) { folderOpened = true; });
    QTRY_COMPARE(fileManager.shown, QStringList{QStringLiteral("file:///books/out/a%20tale.djvu")});
    // Waits a little more to make sure the fall-back is not called as well once the file manager
    // was reached.
    QTest::qWait(100);
    QVERIFY(!folderOpened);

    // Closes the named connection so the file-manager service does not outlive the test.
    QDBusConnection::disconnectFromBus(QStringLiteral("filemanager"));
}

QTEST_GUILESS_MAIN(TestDesktopBus)
#include "tst_desktopbus.moc"
