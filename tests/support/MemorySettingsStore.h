/*
 * A SettingsStore for tests that keeps values in a public map, which cases seed and inspect
 * directly; failReads or failWrites make the matching call throw a PermissionDenied Failure.
 */
#pragma once

#include "common/Failure.h"
#include "common/SettingsStore.h"

#include <QMap>

// A settings store in memory whose reads or writes can be made to fail.
class MemorySettingsStore : public SettingsStore
{
public:
    using SettingsStore::readSetting;
    // The using declaration above keeps the base class's other readSetting overloads visible,
    // since this override would otherwise hide them.
    QString readSetting(const QString &key, const QString &defaultText) override
    {
        if (failReads)
            throw Failure(Failure::PermissionDenied, QStringLiteral("Settings cannot be read"));
        return values.value(key, defaultText);
    }
    void writeSetting(const QString &key, const QString &value) override
    {
        // Counted before the failure check, so failed writes are counted too.
        ++writeAttempts;
        if (failWrites)
            throw Failure(Failure::PermissionDenied, QStringLiteral("Settings cannot be saved"));
        values.insert(key, value);
    }

    QMap<QString, QString> values;
    bool failReads = false;
    bool failWrites = false;
    int writeAttempts = 0;
};
