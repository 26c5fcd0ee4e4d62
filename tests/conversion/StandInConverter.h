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
    // the second stage the argument after "-o" (other options may come before it).
    static QString writesPdf() { return QStringLiteral("printf PDF > \"$2\""); }
    static QString writesDjvu() { return afterOutputOption() + QStringLiteral("printf DJVU > \"$out\""); }
    // Shell lines that set $out to the argument after "-o" and $pdf to the last one.
    static QString afterOutputOption()
    {
        return QStringLiteral("out=; for a; do [ \"$prev\" = -o ] && out=$a; prev=$a; pdf=$a; done\n");
    }

    // Writes an executable script at path (making its folder) and returns the path.
    static QString write(const QString &path, const QString &body, const QString &log);
    // Every call noted in the log, in order.
    static QList<Call> calls(const QString &log);
    // Single-quoted for the shell.
    static QString quoted(const QString &text);
};
