#include "cli/TerminalPrompts.h"

#include "common/ErrorReport.h"

#include <QCoreApplication>

void TerminalPrompts::showMessage(const QString &title, const QString &text, Icon icon)
{
    Q_UNUSED(icon);
    if (title == ErrorReport::title()) {
        ++m_errorReports;
        //: %1: the error report, as the window would show it in a box.
        printError(QCoreApplication::translate("TerminalPrompts", "unexpected failure: %1").arg(text));
    } else {
        printError(text);
    }
}

bool TerminalPrompts::askYesNo(const QString &title, const QString &text)
{
    Q_UNUSED(title);
    //: %1: a question the window would ask; the terminal takes No for an answer.
    printError(QCoreApplication::translate("TerminalPrompts", "%1 (answered No: nobody to ask)").arg(text));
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
