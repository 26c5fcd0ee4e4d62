#pragma once

#include <QString>

// The names under which a run's intermediate PDF and unfinished DjVu are written
// beside the results: "<base>.quorvane-partial-<run id>.<extension>". They show
// whose they are and that they are not finished, so what a killed run left behind
// is recognised and cleared by a later run, and never taken for a user's file.
namespace InProgressName {

// The in-progress name for finalPath (same folder and extension) in run runId.
QString of(const QString &finalPath, const QString &runId);

// The in-progress name of a second version of an in-progress file, written beside
// it (a DjVu whose hidden text is made anew): "<base>.quorvane-partial-<run id>
// .text.<extension>", a form no other entry's name can take. Empty when
// inProgressPath is no in-progress name.
QString companionOf(const QString &inProgressPath);

// Deletes the in-progress files in folder whose run is no longer alive (see
// RunFolder::isAlive). Only regular files of the current user are touched.
// Returns how many were removed.
int removeAbandoned(const QString &folder, const QString &privateFolder);

} // namespace InProgressName
