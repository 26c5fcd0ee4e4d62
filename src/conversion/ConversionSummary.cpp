#include "conversion/ConversionSummary.h"

#include "conversion/ProcessOutcome.h"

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

QString howItEnded(const ProcessOutcome &outcome)
{
    QString text = outcome.crashed
        ? QStringLiteral(" (stopped by signal ") + QString::number(outcome.exitCode - 128) + QLatin1Char(')')
        : QStringLiteral(" (exit code ") + QString::number(outcome.exitCode) + QLatin1Char(')');
    const QString words = lastWords(outcome);
    if (!words.isEmpty())
        text += QStringLiteral(": ") + words;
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
    QString text = m_stopped ? QStringLiteral("Stopped. ") + QString::number(m_converted) + QStringLiteral(" of ")
            + QString::number(m_entries) + QStringLiteral(" book(s) converted.")
                             : QStringLiteral("Done.");
    if (m_skipped > 0)
        text += QStringLiteral("\n\n") + QString::number(m_skipped)
            + (m_skipped == 1 ? QStringLiteral(" file was") : QStringLiteral(" files were"))
            + QStringLiteral(" skipped: the DjVu file exists.");
    if (!m_failures.isEmpty()) {
        const int failed = failureCount();
        text += QStringLiteral("\n\n") + QString::number(failed) + QStringLiteral(" of ") + QString::number(m_entries)
            + (m_entries == 1 ? QStringLiteral(" file") : QStringLiteral(" files"))
            + QStringLiteral(" could not be converted:");
        for (int i = 0; i < failed && i < MaxListedFailures; ++i)
            text += QLatin1Char('\n') + m_failures[i].fileName + QStringLiteral(": ") + m_failures[i].reason;
        if (failed > MaxListedFailures)
            text += QStringLiteral("\n... and ") + QString::number(failed - MaxListedFailures) + QStringLiteral(" more.");
    }
    if (!m_warnings.isEmpty()) {
        text += QStringLiteral("\n\nConverted with a warning:");
        for (qsizetype i = 0; i < m_warnings.size() && i < MaxListedFailures; ++i)
            text += QLatin1Char('\n') + m_warnings[i].fileName + QStringLiteral(": ") + m_warnings[i].reason;
        if (m_warnings.size() > MaxListedFailures)
            text += QStringLiteral("\n... and ") + QString::number(m_warnings.size() - MaxListedFailures) + QStringLiteral(" more.");
    }
    return text;
}

QString ConversionSummary::notStarted(const QString &program, const ProcessOutcome &outcome)
{
    return QStringLiteral("could not start ") + program + QStringLiteral(" (")
        + QString::fromLocal8Bit(std::strerror(outcome.startError)) + QLatin1Char(')');
}

QString ConversionSummary::noPdf(const ProcessOutcome &outcome)
{
    return QStringLiteral("ebook-convert made no PDF") + howItEnded(outcome);
}

QString ConversionSummary::pdfFailed(const ProcessOutcome &outcome)
{
    return QStringLiteral("ebook-convert failed, its PDF is incomplete") + howItEnded(outcome);
}

QString ConversionSummary::noDjvu(const ProcessOutcome &outcome)
{
    return QStringLiteral("pdf2djvu made no DjVu file") + howItEnded(outcome);
}

QString ConversionSummary::djvuFailed(const ProcessOutcome &outcome)
{
    return QStringLiteral("pdf2djvu reported a failure") + howItEnded(outcome);
}

QString ConversionSummary::programFailed(const QString &program, const ProcessOutcome &outcome)
{
    return program + QStringLiteral(" reported a failure") + howItEnded(outcome);
}

QString ConversionSummary::pagesFailed(const ProcessOutcome &outcome)
{
    // quorvane-pages counts pages on standard output and says what failed on standard error.
    ProcessOutcome said = outcome;
    said.lastOutputLine.clear();
    return QStringLiteral("the pages could not be made into a DjVu file") + howItEnded(said);
}
