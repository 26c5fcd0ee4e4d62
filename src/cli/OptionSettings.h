#pragma once

#include "common/SettingsStore.h"

#include <QHash>

// The run's settings as the options give them, kept in memory: the command line
// never reads or changes the window's stored settings.
class OptionSettings : public SettingsStore
{
public:
    using SettingsStore::readSetting;
    QString readSetting(const QString &key, const QString &defaultText) override
    {
        return m_values.value(key, defaultText);
    }
    void writeSetting(const QString &key, const QString &value) override { m_values.insert(key, value); }

private:
    QHash<QString, QString> m_values;
};
