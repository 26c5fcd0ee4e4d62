#include "IniSettingsStore.h"

#include "Failure.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString Organisation = QStringLiteral("Marvetta");
const QString Application = QStringLiteral("Quorvane");
const QString Section = QStringLiteral("Quorvane");

} // namespace

IniSettingsStore::IniSettingsStore()
    : IniSettingsStore(defaultFileName())
{
}

IniSettingsStore::IniSettingsStore(QString fileName)
    : m_fileName(std::move(fileName))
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
    if (settings.status() == QSettings::FormatError
        || (file.exists() && (!file.isFile() || !file.isReadable())))
        throw Failure(Failure::PermissionDenied, QStringLiteral("Settings cannot be read from ") + m_fileName);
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
    QSettings settings(m_fileName, QSettings::IniFormat);
    settings.beginGroup(Section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError || !QFileInfo(m_fileName).isFile())
        throw Failure(Failure::PermissionDenied, QStringLiteral("Settings cannot be saved to ") + m_fileName);
}
