#pragma once

#include <QObject>
#include <QString>

// A notification on the desktop, outside the window, that the user may click.
// Without a notification service it shows nothing, and that is no error.
class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~DesktopNotifier() override = default;

    virtual void notify(const QString &title, const QString &text) = 0;

signals:
    // The user clicked the notification.
    void activated();
};
