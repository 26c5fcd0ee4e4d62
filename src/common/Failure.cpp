#include "common/Failure.h"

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
        return kind == PathKind::File ? FileNotFound : PathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
        return PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return PermissionDenied;
    default:
        return DeviceIOError;
    }
}

Failure Failure::fromErrno(int error, const QString &path, PathKind kind)
{
    const int number = numberForErrno(error, kind);
    QString what;
    switch (number) {
    case FileNotFound:
        what = QStringLiteral("File not found");
        break;
    case PathNotFound:
        what = QStringLiteral("Path not found");
        break;
    case PermissionDenied:
        what = QStringLiteral("Permission denied");
        break;
    default:
        what = QString::fromLocal8Bit(std::strerror(error));
        break;
    }
    return Failure(number, what + QStringLiteral(": ") + path);
}
