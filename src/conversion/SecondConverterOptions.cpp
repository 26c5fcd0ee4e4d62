/*
 * Runs the program with --help once per path and caches whether its merged output names --jobs. A
 * program that does not start, or does not answer within three seconds, counts as lacking it.
 */
#include "conversion/SecondConverterOptions.h"

#include <QHash>
#include <QProcess>

namespace SecondConverterOptions {

bool supportsJobs(const QString &program)
{
    // Kept for the process's lifetime, so a negative answer is remembered too.
    static QHash<QString, bool> known;
    const auto found = known.constFind(program);
    if (found != known.constEnd())
        return *found;
    QProcess help;
    help.setProcessChannelMode(QProcess::MergedChannels);
    help.start(program, {QStringLiteral("--help")});
    // A short, bounded wait for a help text, once per run's program.
    const bool answered = help.waitForFinished(3000);
    if (!answered) {
        help.kill();
        help.waitForFinished(1000);
    }
    const bool jobs = answered && help.readAll().contains("--jobs");
    known.insert(program, jobs);
    return jobs;
}

} // namespace SecondConverterOptions
