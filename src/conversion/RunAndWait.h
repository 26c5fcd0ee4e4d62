#pragma once

#include "ProcessRunner.h"

// Absent, below 0 or above 6 means 6 (minimized without focus).
int NormalizedWindowStyle(std::optional<int> windowStyle);

// Starts the program with its arguments (never through a shell), waits for its end
// while animating the bar (may be null) and returns its exit code, or
// StartFailureBase plus the error number when it could not be started.
int RunAndWait(const QString &program, const QStringList &arguments,
               std::optional<int> windowStyle = std::nullopt, ProgressDisplay *bar = nullptr,
               const QString &baseText = QString(), int startValue = 0, int batchSize = 1);
