#pragma once

#include "common/SettingsStore.h"

#include <QCoreApplication>
#include <QString>

class Prompts;

// The settings store as an INI file in the user's configuration folder: all keys
// flat in the section "Quorvane". Every operation goes to the file, so two running
// copies see each other's last values.
class IniSettingsStore : public SettingsStore
{
    Q_DECLARE_TR_FUNCTIONS(IniSettingsStore)

public:
    // ~/.config/Marvetta/Quorvane.conf (XDG_CONFIG_HOME is honoured). A file that
    // cannot be read is said once through prompts (when given), then replaced.
    explicit IniSettingsStore(Prompts *prompts = nullptr);
    // A store kept in the given file.
    explicit IniSettingsStore(QString fileName, Prompts *prompts = nullptr);

    using SettingsStore::readSetting;
    QString readSetting(const QString &key, const QString &defaultText) override;
    // A Failure when the file cannot be written.
    void writeSetting(const QString &key, const QString &value) override;

    const QString &fileName() const { return m_fileName; }

    static QString defaultFileName();

private:
    void keepOnlyOurSection();
    void tellOnce(const QString &text);

    QString m_fileName;
    Prompts *m_prompts = nullptr;
    bool m_told = false;
};
