#include "conversion/PrivateTempFolder.h"

#include "common/Failure.h"
#include "common/FileUtilities.h"
#include "common/Platform.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString TryAgain = QStringLiteral(
    " For safety nothing in it is used. Remove it, or set TEMP to another folder, and try again.");

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

Failure accessFailure(int error, const QString &path, const QString &what)
{
    return Failure(Failure::numberForErrno(error, Failure::PathKind::Folder),
                   QStringLiteral("The temporary folder ") + quoted(path)
                       + QLatin1Char(' ') + what + QStringLiteral(": ") + reasonOf(error)
                       + QStringLiteral(". Set TEMP to a folder you can write to and try again."));
}

Failure unsafe(const QString &path, const QString &what)
{
    return Failure(Failure::PermissionDenied,
                   QStringLiteral("The temporary folder ") + quoted(path) + QLatin1Char(' ') + what
                       + QLatin1Char('.') + TryAgain);
}

void check(const QString &path, const struct stat &info)
{
    if (S_ISLNK(info.st_mode))
        throw unsafe(path, QStringLiteral("is a symbolic link"));
    if (!S_ISDIR(info.st_mode))
        throw unsafe(path, QStringLiteral("is not a folder"));
    if (info.st_uid != ::geteuid())
        throw unsafe(path, QStringLiteral("belongs to another user (user id %1)").arg(info.st_uid));
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw unsafe(path, QStringLiteral("can be used by other users (permissions %1, expected 700)")
                               .arg(info.st_mode & 07777, 3, 8, QLatin1Char('0')));
}

} // namespace

QString PrivateTempFolder::path()
{
    QString base = Platform::temporaryBase();
    // One separator between base and name, also when TEMP ends with one.
    while (base.endsWith(Platform::Separator))
        base.chop(1);
    return base + QStringLiteral("/quorvane-") + QString::number(::geteuid());
}

QString PrivateTempFolder::ensure()
{
    const QString path = PrivateTempFolder::path();
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) {
        const int error = errno;
        if (error != ENOENT)
            throw accessFailure(error, path, QStringLiteral("cannot be checked"));
        // Another copy of the program may create it at the same moment; the
        // check below decides either way.
        if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) {
            const int mkdirError = errno;
            throw accessFailure(mkdirError, path, QStringLiteral("cannot be created"));
        }
        if (::lstat(native.constData(), &info) != 0) {
            const int statError = errno;
            throw accessFailure(statError, path, QStringLiteral("cannot be checked"));
        }
    }
    check(path, info);
    return path;
}

QString PrivateTempFolder::archiveCopyPath()
{
    return ensure() + QStringLiteral("/calibre.zip");
}

QString PrivateTempFolder::runtimeFolderPath()
{
    return ensure() + QStringLiteral("/calibre");
}
