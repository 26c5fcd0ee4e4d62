#pragma once

#include "cli/BookRecord.h"
#include "cli/ConvertOptions.h"
#include "cli/TerminalPrompts.h"
#include "conversion/ConversionOptions.h"
#include "conversion/ConversionRun.h"

#include <QList>
#include <QObject>

#include <cstdio>
#include <memory>
#include <optional>

class ProgressReport;
class UnpackedRuntime;

// One quorvane-convert run: collects the books, checks the destination before
// anything starts, then lists the engine's plan (dry run) or has the engine
// convert them, and ends with the summary and the exit code.
class ConvertCommand : public QObject
{
    Q_OBJECT

public:
    ConvertCommand(ConvertOptions options, QString programFolder, QObject *parent = nullptr);
    ~ConvertCommand() override;

    // The exit code when the command ended at once (bad input, dry run); nothing
    // when a run started: finished() brings its end.
    std::optional<int> start();
    // A termination signal: stops the run as the window's Stop does.
    void stop(int signalNumber);

signals:
    void finished(int exitCode);

private:
    std::optional<int> checkOutputFolder();
    ConversionOptions runOptions() const;
    int listPlan();
    void startRun();
    void bookEnded(const BookReport &book);
    void runFinished();
    int summarize();
    // "Stopped: 3 books converted, 1 failed, 2 stopped."
    QString lastLine(int converted, int skipped, int failed, int stopped) const;
    int exitCode() const;
    void printFailures();
    void writeJson(int code);
    FILE *progressStream() const;

    ConvertOptions m_options;
    QString m_outputFolder; // absolute; empty: beside each book
    TerminalPrompts m_prompts;
    std::unique_ptr<UnpackedRuntime> m_runtime;
    std::unique_ptr<ConversionRun> m_run;
    std::unique_ptr<ProgressReport> m_report;
    // One per book, in order; a book's key in the engine is its index + 1.
    QList<BookRecord> m_records;
    int m_signal = 0;
};
