#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

struct ProcessOutcome;

// What the run tells the user at its end: "Done." when every entry gave its DjVu
// file, and otherwise also which entries did not, and why; entries skipped on
// request and converted books with a warning are counted apart. A stopped run
// starts with "Stopped. K of N book(s) converted." instead.
class ConversionSummary
{
    Q_DECLARE_TR_FUNCTIONS(ConversionSummary)

public:
    static constexpr int MaxListedFailures = 20;

    void addEntry() { ++m_entries; }
    void setEntryCount(int entries) { m_entries = entries; }
    void addFailure(const QString &fileName, const QString &reason);
    void addConverted() { ++m_converted; }
    void addSkipped() { ++m_skipped; }
    void addWarning(const QString &fileName, const QString &warning);
    void setStopped(bool stopped) { m_stopped = stopped; }

    int entryCount() const { return m_entries; }
    int failureCount() const { return int(m_failures.size()); }
    int convertedCount() const { return m_converted; }
    int skippedCount() const { return m_skipped; }
    bool isStopped() const { return m_stopped; }
    QString message() const;

    // Reasons a user can act on.
    static QString notStarted(const QString &program, const ProcessOutcome &outcome);
    static QString noPdf(const ProcessOutcome &outcome);
    static QString pdfFailed(const ProcessOutcome &outcome);
    static QString noDjvu(const ProcessOutcome &outcome);
    static QString djvuFailed(const ProcessOutcome &outcome);
    // Any other program of a book's conversion that ended with a failure.
    static QString programFailed(const QString &program, const ProcessOutcome &outcome);
    static QString pagesFailed(const ProcessOutcome &outcome);

private:
    struct Failed {
        QString fileName;
        QString reason;
    };

    int m_entries = 0;
    int m_converted = 0;
    int m_skipped = 0;
    bool m_stopped = false;
    QList<Failed> m_failures;
    QList<Failed> m_warnings;
};
