/*
 * Holds a failure's number, description and source, and turns the errno of a file operation into
 * one of those numbers with a matching translated message.
 */
#include "common/Failure.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

Failure::Failure(int number, QString description, QString source)
    : m_number(number)
    , m_description(std::move(description))
    , m_source(std::move(source))
    , m_what(m_description.toUtf8())
{
}

int Failure::numberForErrno(int error, PathKind kind)
{
    switch (error) {
    case ENOENT:
        // ENOENT counts as a missing file only when the caller says the path is a file; otherwise
        // it is a missing path.
        return kind == PathKind::File ? FileNotFound : PathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
        return PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return PermissionDenied;
    default:
        // Any other errno, ENOSPC for one, counts as a device I/O error.
        return DeviceIOError;
    }
}

Failure Failure::fromErrno(int error, const QString &path, PathKind kind)
{
    const int number = numberForErrno(error, kind);
    switch (number) {
    case FileNotFound:
        return Failure(number, QCoreApplication::translate("Failure", "File not found: %1").arg(path));
    case PathNotFound:
        return Failure(number, QCoreApplication::translate("Failure", "Path not found: %1").arg(path));
    case PermissionDenied:
        return Failure(number, QCoreApplication::translate("Failure", "Permission denied: %1").arg(path));
    // Falls back to the system's own wording for the errno, followed by the path.
    default:
        //: %1 the system's reason, %2 a path
        return Failure(number, QCoreApplication::translate("Failure", "%1: %2")
                                   .arg(QString::fromLocal8Bit(std::strerror(error)), path));
    }
}
