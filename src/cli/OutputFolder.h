#pragma once

#include <QString>

// The output folder a command line names, checked before anything starts.
namespace OutputFolder {

struct Checked {
    QString absolute; // cleaned
    QString problem;  // "output folder does not exist: out"; empty when it will do
};

// given as typed; empty means the current folder.
Checked check(const QString &given);

} // namespace OutputFolder
