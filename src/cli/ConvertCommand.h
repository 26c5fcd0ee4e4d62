#pragma once

#include "cli/BookRecord.h"
#include "cli/ConvertOptions.h"
#include "cli/FixedOutputMode.h"
#include "cli/HeadlessDisplay.h"
#include "cli/OptionSettings.h"
#include "cli/PathList.h"
#include "cli/TerminalPrompts.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <cstdio>
#include <memory>
#include <optional>

class BatchConversion;
class BookConversion;
class ProgressReport;
class UnpackedRuntime;

// One quorvane-convert run: collects the books, checks the destination before
// anything starts, then lists them (dry run) or converts them with the window's
// own batch run, and ends with the summary and the exit code.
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
    int listPlan();
    // False when no book is left to convert.
    bool startRun();
    int summarize();
    void bookEnded(const BookConversion &book);
    void runFinished();
    int exitCode() const;
    void printFailures();
    void writeJson(int code);
    FILE *progressStream() const;

    ConvertOptions m_options;
    QString m_programFolder;
    QString m_outputFolder; // absolute; empty: beside each book
    TerminalPrompts m_prompts;
    HeadlessDisplay m_display;
    OptionSettings m_settings;
    PathList m_list;
    std::unique_ptr<FixedOutputMode> m_output;
    std::unique_ptr<UnpackedRuntime> m_runtime;
    std::unique_ptr<BatchConversion> m_batch;
    std::unique_ptr<ProgressReport> m_report;
    QList<BookRecord> m_records;
    QHash<QString, int> m_recordOf; // source -> index
    int m_signal = 0;
};
