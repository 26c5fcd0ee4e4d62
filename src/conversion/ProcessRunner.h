#pragma once

#include <QString>
#include <QStringList>

class ProgressDisplay;

// The result base of a program that could not be started; the error number is added to it.
inline constexpr int StartFailureBase = -2147221504;

// One outside program to run and wait for, with the bar that shows the wait.
struct ProcessRequest {
    QString program;
    // Each element reaches the program as exactly one argument; no shell is involved.
    QStringList arguments;
    // May be null: then nothing is shown.
    ProgressDisplay *bar = nullptr;
    QString baseText;
    int startValue = 0;
    int batchSize = 1;
};

// How the wait ended.
struct ProcessOutcome {
    bool started = false;
    // The errno of a failed start (2: no such program file); the summary names it.
    int startError = 0;
    // The exit code; for a process ended by a signal, 128 plus the signal number.
    int exitCode = 0;
    bool crashed = false;
    // The last non-empty lines the program wrote on each channel.
    QString lastOutputLine;
    QString lastErrorLine;

    // The exit code, or StartFailureBase plus the start error: one number for how it ended.
    int result() const { return started ? exitCode : StartFailureBase + startError; }
};

// Starts a program and waits for its end while keeping the window alive.
class ProcessRunner
{
public:
    virtual ~ProcessRunner() = default;

    virtual ProcessOutcome run(const ProcessRequest &request) = 0;
};
