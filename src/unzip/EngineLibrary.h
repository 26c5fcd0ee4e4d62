#pragma once

#include "unzip/EngineInterface.h"

#include <QString>

// The unzip engine library, loaded at run time from beside the program (or
// from the path a test sets). Failures to load it or one of its entry points
// are raised as Failure with the loader's own explanation.
class EngineLibrary
{
public:
    enum FailureNumber : int {
        LoadFailed = 48,          // the file exists but is no loadable library
        EntryPointMissing = 453,
    };

    // The library's path; an empty text restores the default.
    static void setPath(const QString &path);
    static QString path();
    static QString defaultPath();

    static WizSingleEntryUnzipFunction unzipEntryPoint();
    static UzpVersion2Function versionEntryPoint();
};
