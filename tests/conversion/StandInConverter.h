#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Small shell programs that stand in for the converters: each notes how it was
// called in a log shared by all of a test's stand-ins, then runs its body.
class StandInConverter
{
public:
    struct Call {
        QString program;
        QStringList arguments;

        bool operator==(const Call &) const = default;
    };

    // Bodies for the usual behaviour: the first stage writes its second argument,
    // the second stage the argument after "-o".
    static QString writesPdf() { return QStringLiteral("printf PDF > \"$2\""); }
    static QString writesDjvu() { return QStringLiteral("printf DJVU > \"$2\""); }

    // Writes an executable script at path (making its folder) and returns the path.
    static QString write(const QString &path, const QString &body, const QString &log);
    // Every call noted in the log, in order.
    static QList<Call> calls(const QString &log);
    // Single-quoted for the shell.
    static QString quoted(const QString &text);
};
