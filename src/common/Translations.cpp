#include "common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translations {

namespace {

bool installOne(QCoreApplication &application, const QLocale &language, const QString &name,
                const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(language, name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

} // namespace

QStringList install(QCoreApplication &application, const QStringList &components, const QLocale &locale)
{
    // The user's languages in order of preference (LANGUAGE=fr:de, else LC_MESSAGES or
    // LANG). The first one we have wins; English, wherever it stands, means the texts as
    // they are written, so "en:de" stays English.
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return {};
        QStringList found;
        for (const QString &component : components) {
            if (installOne(application, language, QStringLiteral("quorvane_") + component,
                           QStringLiteral(":/translations")))
                found << component;
        }
        if (!found.isEmpty()) {
            installOne(application, language, QStringLiteral("qtbase"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return found;
        }
    }
    return {};
}

} // namespace Translations
