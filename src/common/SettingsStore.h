#pragma once

#include <QString>

// Per-user named text values that survive between runs.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // The stored value (even when empty), or the default when the key is missing.
    // A read never creates the key. Failures surface as Failure.
    virtual QString readSetting(const QString &key, const QString &defaultText) = 0;
    virtual void writeSetting(const QString &key, const QString &value) = 0;

    // Defaults of other kinds are converted to text the way the store keeps them.
    QString readSetting(const QString &key, const char *defaultText);
    QString readSetting(const QString &key, bool defaultValue);
    QString readSetting(const QString &key, int defaultValue);

    static QString booleanText(bool value);
    // "True"/"False" in any letter case, or a number (zero is false); a Failure
    // (13, type mismatch) for anything else.
    static bool toBoolean(const QString &text);
};
