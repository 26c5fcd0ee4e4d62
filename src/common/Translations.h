#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// The program's texts in the user's language. Each front end names the sets of
// texts it carries (its own and the engine's: "window", "engine", "convert").
// English needs nothing: the texts in the code are English.
namespace Translations {

// Installs the named sets for the first of the locale's languages that has them, and
// Qt's own texts for it (dialog buttons, file dialogs) when the system has them.
// Returns the sets installed.
QStringList install(QCoreApplication &application, const QStringList &components,
                    const QLocale &locale = QLocale::system());

} // namespace Translations
