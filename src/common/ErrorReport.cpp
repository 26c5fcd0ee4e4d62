#include "common/ErrorReport.h"

#include "common/Prompts.h"

#include <QCoreApplication>

#ifndef QUORVANE_SUPPORT_EMAIL
#define QUORVANE_SUPPORT_EMAIL "support@marvetta.example"
#endif

namespace ErrorReport {

QString handlerLocation(const QString &handler)
{
    // The tag stays as it is in every language: support looks it up.
    //: where a failure happened; %1 a code location tag (keep the space at the end)
    return QCoreApplication::translate("ErrorReport", "in %1 ").arg(QStringLiteral("Quorvane2021/08/31.") + handler);
}

QString supportAddress()
{
    return QStringLiteral(QUORVANE_SUPPORT_EMAIL);
}

QString title()
{
    return QCoreApplication::translate("ErrorReport", "Application Error");
}

QString text(const QString &description, const QString &location, int step)
{
    //: %1 the step's number in the code
    return description + QStringLiteral("\r\n") + location + QCoreApplication::translate("ErrorReport", "at line %1").arg(step)
        + QStringLiteral("\r\r")
        //: %1 an e-mail address
        + QCoreApplication::translate("ErrorReport", "Please email screenshot of this message to %1").arg(supportAddress());
}

void show(Prompts &prompts, const QString &description, const QString &location, int step)
{
    prompts.showMessage(title(), text(description, location, step),
                        Prompts::Icon::Warning);
}

} // namespace ErrorReport
