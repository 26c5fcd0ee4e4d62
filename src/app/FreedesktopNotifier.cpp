/*
 * Shows desktop notifications by calling the Notify method of the session bus's notification
 * service, without waiting for the answer. On the first notify the object subscribes to the
 * service's ActionInvoked and NotificationClosed signals. The id in each successful reply goes
 * into m_shown. A click on one of those notifications emits activated, and its closing drops its
 * id.
 */
#include "app/FreedesktopNotifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

// "default" is the action a click on the notification itself invokes.
const QString DefaultAction = QStringLiteral("default");
// Passed as the Notify expire_timeout, where -1 leaves the display time to the server.
constexpr int ServerDecidesTimeout = -1;

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QString iconName, QObject *parent)
    : DesktopNotifier(parent)
    , m_iconName(std::move(iconName))
{
}

void FreedesktopNotifier::notify(const QString &title, const QString &text)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // With no session bus the call returns before subscribing, so a later call with a bus still
    // subscribes.
    if (!bus.isConnected())
        return;
    const QString service = QString::fromLatin1(Service);
    const QString path = QString::fromLatin1(Path);
    const QString interface = QString::fromLatin1(Interface);
    // Subscribes only on the first call that finds a bus; m_listening keeps later calls from
    // connecting the slots again.
    if (!m_listening) {
        m_listening = true;
        bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                    SLOT(actionInvoked(uint, QString)));
        bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                    SLOT(notificationClosed(uint, uint)));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), m_iconName}};
    // Arguments in the order Notify takes them: application name, replaces id (0 asks for a new
    // notification), icon, summary, body, action key and label pairs, hints, timeout.
    call << QCoreApplication::applicationName() << uint(0) << m_iconName << title << text
         //: Action of the end-of-run notification: brings the window back
         << QStringList{DefaultAction, tr("Show")} << hints << ServerDecidesTimeout;
    // No service answers with an error, which leaves nothing to do.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        // A successful reply carries the id the server gave this notification.
        const QDBusPendingReply<uint> reply = *finished;
        if (!reply.isError())
            m_shown.insert(reply.value());
        finished->deleteLater();
    });
}

void FreedesktopNotifier::actionInvoked(uint id, const QString &action)
{
    // The service signals actions for every program's notifications, so only ids recorded in
    // m_shown count, and only for the click on the notification itself.
    if (m_shown.contains(id) && action == DefaultAction)
        emit activated();
}

void FreedesktopNotifier::notificationClosed(uint id, uint reason)
{
    // Every close reason drops the id alike.
    Q_UNUSED(reason);
    m_shown.remove(id);
}
