#pragma once

#include "app/DesktopNotifier.h"

#include <QSet>

// Notifications through the desktop's notification service on the session bus
// (org.freedesktop.Notifications). Calls never wait for the service; without a
// bus or a service the notification is simply not shown.
class FreedesktopNotifier : public DesktopNotifier
{
    Q_OBJECT

public:
    static constexpr const char *Service = "org.freedesktop.Notifications";
    static constexpr const char *Path = "/org/freedesktop/Notifications";
    static constexpr const char *Interface = "org.freedesktop.Notifications";

    // iconName: the icon the desktop knows the program by.
    explicit FreedesktopNotifier(QString iconName, QObject *parent = nullptr);

    void notify(const QString &title, const QString &text) override;

private slots:
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    QString m_iconName;
    bool m_listening = false;
    // Ours among the desktop's notifications, until they close.
    QSet<uint> m_shown;
};
