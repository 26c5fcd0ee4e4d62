#include "cli/TerminalPrompts.h"

#include "common/ErrorReport.h"

#include <QCoreApplication>

void TerminalPrompts::showMessage(const QString &title, const QString &text, Icon icon)
{
    Q_UNUSED(icon);
    if (title == ErrorReport::title()) {
        ++m_errorReports;
        printError(QStringLiteral("unexpected failure: ") + text);
    } else {
        printError(text);
    }
}

bool TerminalPrompts::askYesNo(const QString &title, const QString &text)
{
    Q_UNUSED(title);
    printError(text + QStringLiteral(" (answered No: nobody to ask)"));
    return false;
}

QString TerminalPrompts::oneLine(const QString &text)
{
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QCoreApplication::applicationName() + QStringLiteral(": ") + line.simplified();
}

void TerminalPrompts::printError(const QString &text)
{
    std::fputs((oneLine(text) + QLatin1Char('\n')).toLocal8Bit().constData(), m_errors);
    std::fflush(m_errors);
}
