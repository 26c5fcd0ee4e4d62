/*
 * Asks the session bus's FileManager1 service to show a file selected. When no bus is connected,
 * or the call replies with an error, it falls back to the caller's openFolder with the file's
 * absolute folder.
 */
#include "app/FileManagerReveal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QUrl>

void revealInFileManager(const QString &file, std::function<void(const QString &folder)> openFolder)
{
    const QString folder = QFileInfo(file).absolutePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // With no bus, the fallback runs synchronously, before the function returns.
        openFolder(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    const QString uri = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString(QUrl::FullyEncoded);
    // ShowItems takes a list of file URIs and a startup id; the empty string passes no id.
    call << QStringList{uri} << QString();
    // Asked without waiting: the file manager may first have to start.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    // The watcher is both the connection's context and the object it deletes after the reply, so
    // nothing else has to own it. openFolder moves into the lambda and lives until then.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [folder, openFolder = std::move(openFolder)](QDBusPendingCallWatcher *finished) {
                         if (finished->isError())
                             openFolder(folder);
                         finished->deleteLater();
                     });
}
