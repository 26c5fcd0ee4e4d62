/*
 * Keeps settings in a hash that tests fill and read directly. When failRead or failWrite is set,
 * the matching call throws a PermissionDenied Failure and leaves the hash as it is.
 */
#pragma once

#include "Failure.h"
#include "SettingsStore.h"

#include <QHash>

// Settings kept in memory; failRead/failWrite make the store itself fail.
class MemorySettingsStore : public SettingsStore
{
public:
    using SettingsStore::ReadSetting;

    // A missing key gives defaultText. The using line keeps the base class's other ReadSetting
    // overloads visible beside this override.
    QString ReadSetting(const QString &key, const QString &defaultText) override
    {
        if (failRead)
            throw Failure(Failure::PermissionDenied, QStringLiteral("Settings cannot be read"));
        return values.value(key, defaultText);
    }

    void WriteSetting(const QString &key, const QString &value) override
    {
        if (failWrite)
            throw Failure(Failure::PermissionDenied, QStringLiteral("Settings cannot be written"));
        values.insert(key, value);
    }

    QHash<QString, QString> values;
    bool failRead = false;
    bool failWrite = false;
};
