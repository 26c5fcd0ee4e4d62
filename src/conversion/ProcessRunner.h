#pragma once

#include <QString>
#include <QStringList>

class ProgressDisplay;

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
};

// Starts a program and waits for its end while keeping the window alive.
class ProcessRunner
{
public:
    virtual ~ProcessRunner() = default;

    virtual ProcessOutcome run(const ProcessRequest &request) = 0;
};
