#pragma once

#include "app/DesktopNotifier.h"

#include <QStringList>

// Notes the notifications it is asked for, as "title | text".
class RecordingNotifier : public DesktopNotifier
{
public:
    void notify(const QString &title, const QString &text) override
    {
        shown.append(title + QStringLiteral(" | ") + text);
    }
    void click() { emit activated(); }

    QStringList shown;
};
