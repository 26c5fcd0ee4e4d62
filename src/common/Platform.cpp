#include "Platform.h"

#include "Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

QString lastComponent(const QString &path)
{
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == Separator)
        --end;
    const qsizetype slash = path.lastIndexOf(Separator, end - 1);
    return path.mid(slash + 1, end - slash - 1);
}

Failure failureFromErrno(int error, const QString &path)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    switch (error) {
    case ENOENT:
        return Failure(Failure::FileNotFound, QStringLiteral("File not found: ") + path);
    case ENOTDIR:
    case ENAMETOOLONG:
        return Failure(Failure::PathNotFound, QStringLiteral("Path not found: ") + path);
    case EACCES:
    case EPERM:
        return Failure(Failure::PermissionDenied, QStringLiteral("Permission denied: ") + path);
    default:
        return Failure(Failure::DeviceIOError, reason + QStringLiteral(": ") + path);
    }
}

// The folder the program was started in. A run makes the program's folder the
// current one, so a relative TEMP is resolved against this, always the same way.
const QByteArray StartFolder = [] {
    char folder[PATH_MAX];
    return ::getcwd(folder, sizeof folder) ? QByteArray(folder) : QByteArray();
}();

} // namespace

int FileAttributes(const QString &path)
{
    if (path.isEmpty())
        throw Failure(Failure::FileNotFound, QStringLiteral("File not found"));
    const QByteArray native = QFile::encodeName(path);
    struct stat linkInfo {};
    if (::lstat(native.constData(), &linkInfo) != 0)
        throw failureFromErrno(errno, path);

    int attributes = 0;
    struct stat info = linkInfo;
    if (S_ISLNK(linkInfo.st_mode)) {
        attributes |= ReparsePoint;
        if (::stat(native.constData(), &info) != 0)
            info = linkInfo; // a dangling link is only a link
    }
    if (S_ISDIR(info.st_mode))
        attributes |= Directory;
    else if (S_ISREG(info.st_mode))
        attributes |= Archive;
    if (lastComponent(path).startsWith(QLatin1Char('.')))
        attributes |= Hidden;
    if (::access(native.constData(), W_OK) != 0 && errno != ENOENT)
        attributes |= ReadOnly;
    return attributes;
}

bool isRootFolder(const QString &path)
{
    return !path.isEmpty() && path.count(Separator) == path.size();
}

void yieldToEventLoop()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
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
    return QFile::decodeName(StartFolder) + Separator + temp;
}

} // namespace Platform
