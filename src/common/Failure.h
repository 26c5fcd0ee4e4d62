#pragma once

#include <QString>

#include <exception>

// An unexpected failure: what a failure trap catches and reports. Numbers follow
// the classic runtime numbering the rest of the program quotes.
class Failure : public std::exception
{
public:
    enum Number : int {
        Overflow = 6,
        SubscriptOutOfRange = 9,
        FileNotFound = 53,
        PathNotFound = 76,
        PermissionDenied = 70,
        DeviceIOError = 57,
        InvalidProcedureCall = 5,
        TypeMismatch = 13,
        SelectionTooLong = 20476,
    };

    // What a missing path stands for: a file is "not found", a folder's path is "not found".
    enum class PathKind { File, Folder };

    Failure(int number, QString description, QString source = QString());

    // The number for the errno of a failed file-system call on a path of that kind.
    static int numberForErrno(int error, PathKind kind);
    // That failure, described as "<what>: <path>" ("Permission denied: /a/b").
    static Failure fromErrno(int error, const QString &path, PathKind kind = PathKind::File);

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const QString &source() const { return m_source; }

    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QString m_source;
    QByteArray m_what;
};
