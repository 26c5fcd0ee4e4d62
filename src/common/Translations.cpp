#include "common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translations {

namespace {

bool installOne(QCoreApplication &application, const QLocale &locale, const QString &name,
                const QString &folder)
{
    auto *translator = new QTranslator(&application);
    // Follows the locale's languages in order (LANGUAGE=de:fr, then LC_MESSAGES / LANG).
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

} // namespace

QStringList install(QCoreApplication &application, const QStringList &components, const QLocale &locale)
{
    QStringList found;
    for (const QString &component : components) {
        if (installOne(application, locale, QStringLiteral("quorvane_") + component,
                       QStringLiteral(":/translations")))
            found << component;
    }
    if (!found.isEmpty())
        installOne(application, locale, QStringLiteral("qtbase"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return found;
}

} // namespace Translations
