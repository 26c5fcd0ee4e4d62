#pragma once

#include "SettingsStore.h"

#include <QString>

// The settings store as an INI file in the user's configuration folder: all keys
// flat in the section "Quorvane". Every operation goes to the file, so two running
// copies see each other's last values.
class IniSettingsStore : public SettingsStore
{
public:
    // ~/.config/Marvetta/Quorvane.conf (XDG_CONFIG_HOME is honoured).
    IniSettingsStore();
    // A store kept in the given file.
    explicit IniSettingsStore(QString fileName);

    using SettingsStore::readSetting;
    QString readSetting(const QString &key, const QString &defaultText) override;
    // A Failure when the file cannot be written.
    void writeSetting(const QString &key, const QString &value) override;

    const QString &fileName() const { return m_fileName; }

    static QString defaultFileName();

private:
    QString m_fileName;
};
