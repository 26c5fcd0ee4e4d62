/*
 * Finds and vets the per-user working folder "quorvane-<effective uid>" under the platform's
 * temporary base. ensure creates the folder with owner-only rights when it is absent. Then,
 * whether the folder is new or old, ensure rejects it unless it is a real folder owned by the
 * effective user with no group or other permissions. Every problem is thrown as a Failure whose
 * text tells the user what to do. archiveCopyPath and runtimeFolderPath both go through ensure, so
 * each call repeats the check.
 */
#include "conversion/PrivateTempFolder.h"

#include "common/Failure.h"
#include "common/FileUtilities.h"
#include "common/Platform.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString reasonOf(int error)
{
    // Gives the system's message for an errno value, decoded from the local encoding.
    return QString::fromLocal8Bit(std::strerror(error));
}

// what: the first sentence, %1 the folder (quoted), %2 the system's reason.
Failure accessFailure(int error, const QString &path, const QString &what)
{
    return Failure(Failure::numberForErrno(error, Failure::PathKind::Folder),
                   what.arg(quoted(path), reasonOf(error)) + QLatin1Char(' ')
                       + QCoreApplication::translate("PrivateTempFolder",
                                                     "Set TEMP to a folder you can write to and try again."));
}

// what: the first sentence, naming the folder.
Failure unsafe(const QString &what)
{
    return Failure(Failure::PermissionDenied,
                   what + QLatin1Char(' ')
                       + QCoreApplication::translate("PrivateTempFolder", "For safety nothing in it is used. Remove it, "
                                                                          "or set TEMP to another folder, and try again."));
}

void check(const QString &path, const struct stat &info)
{
    const QString folder = quoted(path);
    // The mode comes from lstat, so a symbolic link shows up here as a link rather than as its
    // target.
    if (S_ISLNK(info.st_mode))
        throw unsafe(QCoreApplication::translate("PrivateTempFolder", "The temporary folder %1 is a symbolic link.")
                         .arg(folder));
    if (!S_ISDIR(info.st_mode))
        throw unsafe(QCoreApplication::translate("PrivateTempFolder", "The temporary folder %1 is not a folder.")
                         .arg(folder));
    if (info.st_uid != ::geteuid())
        throw unsafe(QCoreApplication::translate("PrivateTempFolder",
                                                 "The temporary folder %1 belongs to another user (user id %2).")
                         .arg(folder, QString::number(info.st_uid)));
    // Any group or other bit fails the check; the message shows the mode's low twelve bits in
    // octal, so 040755 shows "755" and 041777 shows "1777".
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        //: %2 the folder's permissions in octal ("755")
        throw unsafe(QCoreApplication::translate("PrivateTempFolder", "The temporary folder %1 can be used by other "
                                                                      "users (permissions %2, expected 700).")
                         .arg(folder, QStringLiteral("%1").arg(info.st_mode & 07777, 3, 8, QLatin1Char('0'))));
}

} // namespace

QString PrivateTempFolder::path()
{
    QString base = Platform::temporaryBase();
    // One separator between base and name, also when TEMP ends with one.
    while (base.endsWith(Platform::Separator))
        base.chop(1);
    // With effective uid 1000, a base of "/tmp/" gives "/tmp/quorvane-1000", and a base of "/"
    // gives "/quorvane-1000".
    return base + QStringLiteral("/quorvane-") + QString::number(::geteuid());
}

QString PrivateTempFolder::ensure()
{
    const QString path = PrivateTempFolder::path();
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) {
        // errno is saved at once, because the calls that build the Failure may change it.
        const int error = errno;
        if (error != ENOENT)
            throw accessFailure(error, path,
                                QCoreApplication::translate("PrivateTempFolder",
                                                            "The temporary folder %1 cannot be checked: %2."));
        // Another copy of the program may create it at the same moment; the
        // check below decides either way.
        if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) {
            const int mkdirError = errno;
            throw accessFailure(mkdirError, path,
                                QCoreApplication::translate("PrivateTempFolder",
                                                            "The temporary folder %1 cannot be created: %2."));
        }
        // The folder is looked at again after mkdir, so the check sees what is there now, which
        // may be a folder another process made.
        if (::lstat(native.constData(), &info) != 0) {
            const int statError = errno;
            throw accessFailure(statError, path,
                                QCoreApplication::translate("PrivateTempFolder",
                                                            "The temporary folder %1 cannot be checked: %2."));
        }
    }
    // An existing folder is checked as it is found; its permissions are never changed.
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
