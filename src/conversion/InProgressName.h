#pragma once

#include <QString>

// The names under which a run's intermediate PDF and unfinished DjVu are written
// beside the results: "<base>.quorvane-partial-<run id>.<extension>". They show
// whose they are and that they are not finished, so what a killed run left behind
// is recognised and cleared by a later run, and never taken for a user's file.
namespace InProgressName {

// The in-progress name for finalPath (same folder and extension) in run runId.
QString of(const QString &finalPath, const QString &runId);

// Deletes the in-progress files in folder whose run is no longer alive (see
// RunFolder::isAlive). Only regular files of the current user are touched.
// Returns how many were removed.
int removeAbandoned(const QString &folder, const QString &privateFolder);

} // namespace InProgressName
