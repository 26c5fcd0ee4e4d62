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

    Failure(int number, QString description, QString source = QString());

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
