#pragma once

#include <QCoreApplication>
#include <QTranslator>

// Takes back what Translations::install() put in, so that the next case starts
// from the texts as written.
inline void removeInstalledTranslators()
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
