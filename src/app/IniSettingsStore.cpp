#include "app/IniSettingsStore.h"

#include "common/ApplicationTitle.h"
#include "common/Failure.h"
#include "common/Prompts.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <sys/stat.h>

namespace {

const QString Organisation = QStringLiteral("Marvetta");
const QString Application = QStringLiteral("Quorvane");
const QString Section = QStringLiteral("Quorvane");

// What tells a file apart from the one that stood under its name before: QSettings
// writes a new file and renames it over the old one.
struct FileIdentity
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;

    explicit FileIdentity(const QString &fileName)
    {
        struct stat info {};
        exists = ::stat(QFile::encodeName(fileName).constData(), &info) == 0;
        device = info.st_dev;
        inode = info.st_ino;
    }
    bool operator==(const FileIdentity &other) const = default;
};

// Every key the program writes is a plain word; anything else in an unreadable
// file was made from its broken bytes.
bool isOurKeyName(const QString &key)
{
    if (key.isEmpty())
        return false;
    for (const QChar c : key) {
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

} // namespace

IniSettingsStore::IniSettingsStore(Prompts *prompts)
    : IniSettingsStore(defaultFileName(), prompts)
{
}

IniSettingsStore::IniSettingsStore(QString fileName, Prompts *prompts)
    : m_fileName(std::move(fileName))
    , m_prompts(prompts)
{
}

QString IniSettingsStore::defaultFileName()
{
    // The native format on Linux is this INI file with the ".conf" ending; the
    // explicit INI format would name it ".ini".
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Organisation, Application).fileName();
}

QString IniSettingsStore::readSetting(const QString &key, const QString &defaultText)
{
    // A fresh object per call: QSettings keeps its error status for its lifetime,
    // and sync() picks up what another copy of the program wrote meanwhile.
    QSettings settings(m_fileName, QSettings::IniFormat);
    settings.sync();
    // An AccessError here may come from writing back an earlier failed change, which
    // that write reported already; only a file that cannot be read fails a read.
    const QFileInfo file(m_fileName);
    if (file.exists() && (!file.isFile() || !file.isReadable()))
        throw Failure(Failure::PermissionDenied, tr("Settings cannot be read from %1").arg(m_fileName));
    // A damaged file still gives what could be read of it; the next write replaces it.
    if (settings.status() == QSettings::FormatError)
        tellOnce(tr("The settings file %1 could not be read. Settings missing from it are back to "
                    "their defaults, and the file will be replaced when a setting is saved.")
                     .arg(m_fileName));
    settings.beginGroup(Section);
    if (!settings.contains(key))
        return defaultText;
    const QVariant value = settings.value(key);
    // An unquoted value with commas (an edited file) parses as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void IniSettingsStore::writeSetting(const QString &key, const QString &value)
{
    const FileIdentity before(m_fileName);
    QSettings settings(m_fileName, QSettings::IniFormat);
    settings.beginGroup(Section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    const bool isFile = QFileInfo(m_fileName).isFile();
    if (settings.status() == QSettings::NoError && isFile)
        return;
    // QSettings keeps the first fault it meets: a file it could not read shows as a
    // format error even when the write that followed replaced that file.
    if (settings.status() == QSettings::FormatError && isFile && FileIdentity(m_fileName) != before) {
        keepOnlyOurSection();
        tellOnce(tr("The settings file %1 could not be read and was replaced. Your settings are "
                    "saved in the new file; those that were only in the old one are back to their "
                    "defaults.")
                     .arg(m_fileName));
        return;
    }
    throw Failure(Failure::PermissionDenied, tr("Settings cannot be saved to %1").arg(m_fileName));
}

void IniSettingsStore::keepOnlyOurSection()
{
    // The write carried over whatever QSettings made of the unreadable bytes as
    // keys of their own; a replaced file holds our settings and nothing else.
    QList<std::pair<QString, QVariant>> ours;
    {
        QSettings settings(m_fileName, QSettings::IniFormat);
        settings.beginGroup(Section);
        for (const QString &key : settings.childKeys()) {
            if (isOurKeyName(key))
                ours.append({key, settings.value(key)});
        }
    }
    QFile::remove(m_fileName);
    QSettings fresh(m_fileName, QSettings::IniFormat);
    fresh.clear();
    fresh.beginGroup(Section);
    for (const auto &[key, value] : std::as_const(ours))
        fresh.setValue(key, value);
    fresh.endGroup();
    fresh.sync();
    if (fresh.status() != QSettings::NoError)
        throw Failure(Failure::PermissionDenied, tr("Settings cannot be saved to %1").arg(m_fileName));
}

void IniSettingsStore::tellOnce(const QString &text)
{
    if (m_told || !m_prompts)
        return;
    m_told = true;
    m_prompts->showMessage(applicationTitle(), text, Prompts::Icon::Warning);
}
