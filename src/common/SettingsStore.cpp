/*
 * Turns typed defaults into the store's text before calling the virtual read, and parses stored
 * text back into a boolean.
 */
#include "common/SettingsStore.h"

#include "common/Failure.h"

#include <QCoreApplication>

QString SettingsStore::readSetting(const QString &key, const char *defaultText)
{
    return readSetting(key, QString::fromUtf8(defaultText));
}

QString SettingsStore::readSetting(const QString &key, bool defaultValue)
{
    return readSetting(key, booleanText(defaultValue));
}

QString SettingsStore::readSetting(const QString &key, int defaultValue)
{
    return readSetting(key, QString::number(defaultValue));
}

QString SettingsStore::booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool SettingsStore::toBoolean(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The words are compared after trimming and in any case, so " true " is true.
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = trimmed.toDouble(&isNumber);
    if (!isNumber)
        throw Failure(Failure::TypeMismatch, QCoreApplication::translate("Failure", "Type mismatch"));
    return number != 0.0;
}
