#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class Prompts;

// The one rule for what the user may add to the list by naming it (operands, the
// file dialog, a drop): an existing regular file, or a symbolic link to one, as the
// folder scan admits. A FIFO or device would block the converter for ever. What
// one adding action refuses is named together in one message at its end.
class FileAdmission
{
    Q_DECLARE_TR_FUNCTIONS(FileAdmission)

public:
    // The most refused entries a message names one by one; the rest are counted.
    static constexpr int MostNamed = 20;

    // Why the path may not join the list; empty when it may.
    static QString refusal(const QString &path);

    // True when the path may join the list; otherwise it is kept for the report.
    bool admit(const QString &path);
    // Keeps an entry refused for a reason of the caller's own.
    void refuse(const QString &entry, const QString &reason);
    // Names a folder scan left out because they are not valid UTF-8.
    void addUnreadableNames(int count);

    bool hasRefusals() const { return !m_refused.isEmpty() || m_unreadableNames > 0; }
    // The text of the one message; empty when nothing was refused.
    QString reportText() const;
    // Shows that message, when there is anything to say.
    void report(Prompts &prompts) const;

private:
    struct Refused
    {
        QString entry;
        QString reason;
    };
    QList<Refused> m_refused;
    int m_unreadableNames = 0;
};
