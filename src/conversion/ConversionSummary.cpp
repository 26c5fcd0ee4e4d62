#include "conversion/ConversionSummary.h"

#include "conversion/ProcessOutcome.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>

namespace {

constexpr qsizetype MaxWordsLength = 200;

QString shortened(const QString &line)
{
    return line.size() > MaxWordsLength ? line.left(MaxWordsLength) + QStringLiteral("...") : line;
}

// The converter's own last words on both channels: the first converter reports
// some failures on standard output and others as a traceback on standard error.
QString lastWords(const ProcessOutcome &outcome)
{
    QStringList words;
    for (const QString &line : {outcome.lastOutputLine, outcome.lastErrorLine}) {
        if (!line.isEmpty())
            words.append(shortened(line));
    }
    return words.join(QStringLiteral(" / "));
}

// The headline, then how the program ended and its last words, in one text a
// translator can order.
QString howItEnded(const QString &headline, const ProcessOutcome &outcome)
{
    QString text = outcome.crashed
        //: %1 what failed, %2 the signal's number
        ? QCoreApplication::translate("ConversionSummary", "%1 (stopped by signal %2)")
              .arg(headline, QString::number(outcome.exitCode - 128))
        //: %1 what failed, %2 the program's exit code
        : QCoreApplication::translate("ConversionSummary", "%1 (exit code %2)")
              .arg(headline, QString::number(outcome.exitCode));
    const QString words = lastWords(outcome);
    if (!words.isEmpty())
        //: %1 a failure, %2 the converter's own last words (not translated)
        text = QCoreApplication::translate("ConversionSummary", "%1: %2", "failure and the converter's words").arg(text, words);
    return text;
}

} // namespace

void ConversionSummary::addFailure(const QString &fileName, const QString &reason)
{
    m_failures.append({fileName, reason});
}

void ConversionSummary::addWarning(const QString &fileName, const QString &warning)
{
    m_warnings.append({fileName, warning});
}

QString ConversionSummary::message() const
{
    QString text = m_stopped
        ? tr("Stopped. %1 of %2 book(s) converted.").arg(QString::number(m_converted), QString::number(m_entries))
        : tr("Done.");
    if (m_skipped > 0)
        text += QStringLiteral("\n\n")
            + (m_skipped == 1 ? tr("1 file was skipped: the DjVu file exists.")
                              : tr("%1 files were skipped: the DjVu file exists.").arg(m_skipped));
    if (!m_failures.isEmpty()) {
        const int failed = failureCount();
        text += QStringLiteral("\n\n")
            + (m_entries == 1 ? tr("%1 of %2 file could not be converted:") : tr("%1 of %2 files could not be converted:"))
                  .arg(QString::number(failed), QString::number(m_entries));
        for (int i = 0; i < failed && i < MaxListedFailures; ++i)
            //: %1 a file's name, %2 why it was not converted
            text += QLatin1Char('\n') + tr("%1: %2", "file and reason").arg(m_failures[i].fileName, m_failures[i].reason);
        if (failed > MaxListedFailures)
            text += QLatin1Char('\n') + tr("... and %1 more.").arg(failed - MaxListedFailures);
    }
    if (!m_warnings.isEmpty()) {
        text += QStringLiteral("\n\n") + tr("Converted with a warning:");
        for (qsizetype i = 0; i < m_warnings.size() && i < MaxListedFailures; ++i)
            //: %1 a file's name, %2 the warning
            text += QLatin1Char('\n') + tr("%1: %2", "file and reason").arg(m_warnings[i].fileName, m_warnings[i].reason);
        if (m_warnings.size() > MaxListedFailures)
            text += QLatin1Char('\n') + tr("... and %1 more.").arg(m_warnings.size() - MaxListedFailures);
    }
    return text;
}

QString ConversionSummary::notStarted(const QString &program, const ProcessOutcome &outcome)
{
    //: %1 a program's name, %2 the system's reason
    return tr("could not start %1 (%2)").arg(program, QString::fromLocal8Bit(std::strerror(outcome.startError)));
}

QString ConversionSummary::noPdf(const ProcessOutcome &outcome)
{
    return howItEnded(tr("ebook-convert made no PDF"), outcome);
}

QString ConversionSummary::pdfFailed(const ProcessOutcome &outcome)
{
    return howItEnded(tr("ebook-convert failed, its PDF is incomplete"), outcome);
}

QString ConversionSummary::noDjvu(const ProcessOutcome &outcome)
{
    return howItEnded(tr("pdf2djvu made no DjVu file"), outcome);
}

QString ConversionSummary::djvuFailed(const ProcessOutcome &outcome)
{
    return howItEnded(tr("pdf2djvu reported a failure"), outcome);
}

QString ConversionSummary::programFailed(const QString &program, const ProcessOutcome &outcome)
{
    //: %1 a program's name
    return howItEnded(tr("%1 reported a failure").arg(program), outcome);
}

QString ConversionSummary::pagesFailed(const ProcessOutcome &outcome)
{
    // quorvane-pages counts pages on standard output and says what failed on standard error.
    ProcessOutcome said = outcome;
    said.lastOutputLine.clear();
    return howItEnded(tr("the pages could not be made into a DjVu file"), said);
}
