/*
 * Records a folder tree (file contents and permission bits, folder names and link names, all
 * relative to the root) so that two trees can be compared after extraction. differencesFrom turns
 * a mismatch into readable lines. The two free functions run an outside program under a UTF-8
 * locale, wait at most two minutes, and report either whether it succeeded or what it printed to
 * standard output.
 */
#include "unzip/TreeSnapshot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

TreeSnapshot TreeSnapshot::of(const QString &folder)
{
    TreeSnapshot snapshot;
    const QDir root(folder);
    // Hidden and system entries are included, so dot files and special files are captured too.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = root.relativeFilePath(path);
        const QFileInfo info(path);
        // Checked before isDir, so a link to a folder is recorded as a link and is not followed.
        if (info.isSymLink()) {
            snapshot.links.append(relative);
        } else if (info.isDir()) {
            snapshot.folders.append(relative);
        } else {
            QFile file(path);
            // A file that cannot be read gets a marker text instead of its content, so it still
            // shows up in comparisons.
            snapshot.files.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
            // stat follows links, but links never reach this branch; a failed stat leaves a mode
            // of 0.
            struct stat status {};
            ::stat(QFile::encodeName(path).constData(), &status);
            // Only the permission bits plus setuid, setgid and sticky are kept; the file type is
            // dropped.
            snapshot.modes.insert(relative, int(status.st_mode & 07777));
        }
    }
    // Sorting makes the list comparisons independent of the order in which entries were walked.
    snapshot.folders.sort();
    snapshot.links.sort();
    return snapshot;
}

bool TreeSnapshot::operator==(const TreeSnapshot &other) const
{
    return files == other.files && modes == other.modes && folders == other.folders && links == other.links;
}

QString TreeSnapshot::differencesFrom(const TreeSnapshot &other) const
{
    QStringList lines;
    // For each file only one difference is reported: content comes before mode, so a file that
    // differs in both shows only "content differs".
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!other.files.contains(it.key()))
            lines << QStringLiteral("only here: ") + it.key();
        else if (other.files.value(it.key()) != it.value())
            lines << QStringLiteral("content differs: ") + it.key();
        else if (other.modes.value(it.key()) != modes.value(it.key()))
            lines << QStringLiteral("mode differs: %1 %2 %3")
                         .arg(it.key())
                         .arg(modes.value(it.key()), 0, 8)
                         .arg(other.modes.value(it.key()), 0, 8);
    }
    for (auto it = other.files.cbegin(); it != other.files.cend(); ++it) {
        if (!files.contains(it.key()))
            lines << QStringLiteral("only there: ") + it.key();
    }
    // Folders and links are compared as whole lists, so one line shows both sides in full.
    if (folders != other.folders)
        lines << QStringLiteral("folders: ") + folders.join(QLatin1Char(',')) + QStringLiteral(" / ")
                + other.folders.join(QLatin1Char(','));
    if (links != other.links)
        lines << QStringLiteral("links: ") + links.join(QLatin1Char(',')) + QStringLiteral(" / ")
                + other.links.join(QLatin1Char(','));
    // Equal snapshots give an empty string.
    return lines.join(QLatin1Char('\n'));
}

namespace {

// Names outside ASCII come out as they are only in a UTF-8 locale.
void useUtf8Locale(QProcess &process)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
}

} // namespace

// Returns false if the program fails to start, runs longer than 120 seconds, crashes or exits with
// a code other than 0.
bool runProgram(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    useUtf8Locale(process);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    // Standard error goes to the test's own output; standard output is captured by the process.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(120000))
        return false;
    // The output is read and thrown away; only the exit status decides the result.
    process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Returns empty if the program fails to start or times out; the exit code is not checked.
QByteArray programOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    useUtf8Locale(process);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(120000))
        return QByteArray();
    // Only standard output is returned, because standard error is forwarded.
    return process.readAllStandardOutput();
}
