#pragma once

#include <QString>

// How a converter run ended.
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
