/*
 * Reads the state and process group of processes from /proc/PID/stat to tell which processes are
 * alive and which belong to a group. statusOf parses one stat file and returns a zeroed Status
 * when it cannot. living() treats that, a zombie ('Z') and a dead ('X') state as ended. inGroup
 * applies this to every numeric /proc entry.
 */
#include "support/LivingProcesses.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace {

struct Status {
    // 0 when the stat file could not be read or parsed.
    char state = 0;
    pid_t group = 0;
};

// /proc/PID/stat reads "pid (name) state ppid pgrp ..."; the name may hold
// spaces and parentheses, so the fields are counted from its last ")".
Status statusOf(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return {};
    // After the name come the state, the parent id and the group, so the group is at index 2.
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    if (fields.size() < 3 || fields.at(0).isEmpty())
        return {};
    return {fields.at(0).at(0), pid_t(fields.at(2).toInt())};
}

bool living(const Status &status)
{
    return status.state != 0 && status.state != 'Z' && status.state != 'X';
}

} // namespace

namespace LivingProcesses {

bool isAlive(pid_t pid)
{
    return living(statusOf(pid));
}

pid_t groupOf(pid_t pid)
{
    const Status status = statusOf(pid);
    return living(status) ? status.group : 0;
}

QList<pid_t> inGroup(pid_t group)
{
    QList<pid_t> members;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isNumber = false;
        // Skips entries such as "self" that are not process ids.
        const pid_t pid = pid_t(entry.toInt(&isNumber));
        if (!isNumber)
            continue;
        // A process that ends between the listing and this read gives an empty Status and is
        // skipped.
        const Status status = statusOf(pid);
        if (living(status) && status.group == group)
            members.append(pid);
    }
    return members;
}

} // namespace LivingProcesses
