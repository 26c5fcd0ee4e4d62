#pragma once

#include <QByteArray>
#include <QString>

// Keeps the last non-empty line of a stream that arrives in pieces, without
// holding the whole stream: converters can write a great deal.
class OutputTail
{
public:
    void append(const QByteArray &bytes);
    // The last non-empty line, trimmed; an unfinished last line counts too.
    QString lastLine() const;

private:
    QByteArray m_lastComplete;
    QByteArray m_current;
};
