#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class ProgressDisplay;

// The result base of a program that could not be started; the error number is added to it.
inline constexpr int StartFailureBase = -2147221504;

// Absent, below 0 or above 6 means 6 (minimized without focus).
int NormalizedWindowStyle(std::optional<int> windowStyle);

// Starts the program with its arguments (never through a shell), waits for its end
// while animating the bar (may be null) and returns its exit code, or
// StartFailureBase plus the error number when it could not be started.
int RunAndWait(const QString &program, const QStringList &arguments,
               std::optional<int> windowStyle = std::nullopt, ProgressDisplay *bar = nullptr,
               const QString &baseText = QString(), int startValue = 0, int batchSize = 1);
