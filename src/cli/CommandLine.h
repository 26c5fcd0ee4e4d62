#pragma once

#include "cli/ConvertOptions.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Reads quorvane-convert's arguments. Nothing is printed and nothing exits here, so
// every way a command line can be wrong is a plain result that tests can look at.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Outcome { Run, ShowHelp, ShowVersion, BadUsage };

    struct Result {
        Outcome outcome = Outcome::BadUsage;
        ConvertOptions options;
        QString text; // the help, the version or the error, ready to print
    };

    // arguments as QCoreApplication::arguments() gives them, program name first.
    static Result parse(const QStringList &arguments);
};
