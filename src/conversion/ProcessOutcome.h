#pragma once

#include <QString>

// The result base of a program that could not be started; the error number is added to it.
inline constexpr int StartFailureBase = -2147221504;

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

    // The exit code, or StartFailureBase plus the start error: one number for how it ended.
    int result() const { return started ? exitCode : StartFailureBase + startError; }
};
