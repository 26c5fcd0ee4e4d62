/*
 * Wraps the system and Qt calls the program uses to inspect paths, to yield to the event loop and
 * to find its own and its temporary folders. The start folder is captured during static
 * initialisation, before the current folder changes. temporaryBase resolves a relative TEMP
 * against that start folder.
 */
#include "common/Platform.h"

#include "common/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

QString lastComponent(const QString &path)
{
    qsizetype end = path.size();
    // Trailing separators go first, keeping at least one character: "/a/.b/" gives ".b", while "/"
    // gives the empty text, which is not hidden.
    while (end > 1 && path.at(end - 1) == Separator)
        --end;
    const qsizetype slash = path.lastIndexOf(Separator, end - 1);
    return path.mid(slash + 1, end - slash - 1);
}

// The folder the program was started in. A run makes the program's folder the
// current one, so a relative TEMP is resolved against this, always the same way.
const QByteArray StartFolder = [] {
    char folder[PATH_MAX];
    // Empty when getcwd fails; a relative TEMP is then returned unresolved.
    return ::getcwd(folder, sizeof folder) ? QByteArray(folder) : QByteArray();
}();

} // namespace

bool isHiddenName(const QString &path)
{
    return lastComponent(path).startsWith(QLatin1Char('.'));
}

bool isSymbolicLink(const QString &path)
{
    if (path.isEmpty())
        throw Failure(Failure::FileNotFound, QCoreApplication::translate("Failure", "File not found"));
    struct stat info {};
    // The link itself is examined; a failure becomes a Failure chosen by errno, treating the path
    // as a file.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        throw Failure::fromErrno(errno, path);
    return S_ISLNK(info.st_mode);
}

bool isReadOnly(const QString &path)
{
    // Any refusal except a missing path counts, such as lacking permission.
    return ::access(QFile::encodeName(path).constData(), W_OK) != 0 && errno != ENOENT;
}

namespace {

bool yieldsToEventLoop = true;

} // namespace

void yieldToEventLoop()
{
    if (yieldsToEventLoop)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void setYieldsToEventLoop(bool yields)
{
    yieldsToEventLoop = yields;
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString temporaryBase()
{
    const QString temp = qEnvironmentVariable("TEMP");
    if (temp.isEmpty())
        return QDir::tempPath();
    if (QDir::isAbsolutePath(temp) || StartFolder.isEmpty())
        return temp;
    // TEMP "tmp" with a start folder of "/home/u" gives "/home/u/tmp".
    return QFile::decodeName(StartFolder) + Separator + temp;
}

} // namespace Platform
