#include "common/ErrorReport.h"

#include "common/Prompts.h"

#ifndef QUORVANE_SUPPORT_EMAIL
#define QUORVANE_SUPPORT_EMAIL "support@marvetta.example"
#endif

namespace ErrorReport {

QString handlerLocation(const QString &handler)
{
    return QStringLiteral("in Quorvane2021/08/31.") + handler + QLatin1Char(' ');
}

QString supportAddress()
{
    return QStringLiteral(QUORVANE_SUPPORT_EMAIL);
}

QString title()
{
    return QStringLiteral("Application Error");
}

QString text(const QString &description, const QString &location, int step)
{
    return description + QStringLiteral("\r\n") + location + QStringLiteral("at line ")
        + QString::number(step) + QStringLiteral("\r\r")
        + QStringLiteral("Please email screenshot of this message to ") + supportAddress();
}

void show(Prompts &prompts, const QString &description, const QString &location, int step)
{
    prompts.showMessage(title(), text(description, location, step),
                        Prompts::Icon::Warning);
}

} // namespace ErrorReport
