#pragma once

#include <QStringList>

#include <optional>

// How far a run has come, in pages of work: a 400-page book weighs twenty 20-page ones.
struct RunProgress {
    double workDone = 0.0;
    double workTotal = 0.0;
    std::optional<double> secondsLeft; // once the pace is known
    qint64 elapsedMilliseconds = 0;
    QStringList running; // file names of the books being converted, in the order they started
};
