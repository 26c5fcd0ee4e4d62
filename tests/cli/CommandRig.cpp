#include "cli/CommandRig.h"

#include "conversion/StandInConverter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <unistd.h>

CommandRig::CommandRig(TestTree &tree, const QString &firstStage, const QString &secondStage)
    : m_tree(tree)
{
    const QString program = programFolder();
    QDir().mkpath(program);
    QDir().mkpath(tree.path(QStringLiteral("work")));
    // TEMP points at this folder for every run, so it must exist before the first one.
    QDir().mkpath(temporaryBase());
    // The command finds its runtime and engine beside its real file, so it is copied, not linked.
    const QString copy = program + QStringLiteral("/quorvane-convert");
    if (!QFile::copy(QStringLiteral(QUORVANE_CONVERT_PATH), copy))
        qFatal("cannot copy quorvane-convert");
    // The owner may read, write and run the copy; others may read and run it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                    | QFile::ExeOther);
    const QString engine = QStringLiteral(QUORVANE_UNZIP_ENGINE_PATH);
    // The engine is a symbolic link under its own file name, not a copy.
    QFile::link(engine, program + QLatin1Char('/') + engine.section(QLatin1Char('/'), -1));

    const QString staging = tree.path(QStringLiteral("staging"));
    StandInConverter::write(staging + QStringLiteral("/ebook-convert"), firstStage, log());
    QProcess zip;
    zip.setWorkingDirectory(staging);
    // Zipping "." from inside staging stores ebook-convert without the staging prefix; -r
    // recurses, -q is quiet, and -X leaves out extra file attributes. Failure or more than 60 s is
    // fatal.
    zip.start(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-X"),
                                      program + QStringLiteral("/calibre-runtime.zip"), QStringLiteral(".")});
    if (!zip.waitForFinished(60000) || zip.exitCode() != 0)
        qFatal("cannot make the stand-in runtime archive");
    // pdf2djvu stays outside the archive, in a folder beside the command.
    StandInConverter::write(program + QStringLiteral("/pdf2djvu/pdf2djvu"), secondStage, log());
}

QString CommandRig::programFolder() const
{
    return m_tree.path(QStringLiteral("program"));
}

QString CommandRig::log() const
{
    return m_tree.path(QStringLiteral("calls.log"));
}

QString CommandRig::temporaryBase() const
{
    return m_tree.path(QStringLiteral("tmp"));
}

QStringList CommandRig::privateFolderEntries() const
{
    // The private folder is named for the effective user id. Only run-* and calibre* entries are
    // listed, hidden ones included, so the lock file never shows.
    const QString folder = temporaryBase() + QStringLiteral("/quorvane-") + QString::number(::geteuid());
    // The folder's lock file stays; run folders must not.
    return QDir(folder).entryList({QStringLiteral("run-*"), QStringLiteral("calibre*")},
                                  QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QProcessEnvironment CommandRig::environment(const QString &language) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TEMP"), temporaryBase());
    // Without TERM the command has no terminal type to draw for.
    environment.remove(QStringLiteral("TERM"));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    return environment;
}

void CommandRig::start(QProcess &process, const QStringList &arguments, const QString &language) const
{
    process.setProcessEnvironment(environment(language));
    process.setWorkingDirectory(m_tree.path(QStringLiteral("work")));
    process.start(programFolder() + QStringLiteral("/quorvane-convert"), arguments);
}

CommandRig::Outcome CommandRig::run(const QStringList &arguments, const QString &language) const
{
    QProcess process;
    start(process, arguments, language);
    Outcome outcome;
    // After 120 s, or on a crash, the command is killed and waited for; exitCode stays −1, out
    // stays empty, and err carries the note instead of the command's output.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        outcome.err = "quorvane-convert did not end normally";
        return outcome;
    }
    outcome.exitCode = process.exitCode();
    // Both streams are read only after the exit, from what QProcess buffered.
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    return outcome;
}
