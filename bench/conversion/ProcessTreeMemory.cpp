/*
 * Keeps the largest sum of resident memory over this process and every descendant. Each sample
 * maps parents to children from every numeric /proc entry, then walks down from getpid(). The
 * timer is wired once in the constructor; start clears the peak and samples at once, stop samples
 * a last time, and ticks in between only come while an event loop runs.
 */
#include "ProcessTreeMemory.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <unistd.h>

namespace {

QByteArray readProc(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

ProcessTreeMemory::ProcessTreeMemory()
{
    m_timer.setInterval(200);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { sample(); });
}

void ProcessTreeMemory::start()
{
    m_peak = 0;
    sample();
    m_timer.start();
}

void ProcessTreeMemory::stop()
{
    m_timer.stop();
    sample();
}

void ProcessTreeMemory::sample()
{
    // Parent of every process, then the resident pages of the tree below us.
    QMultiHash<qint64, qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QByteArray stat = readProc(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        // The command name in parentheses may hold spaces or brackets, so fields start after the
        // last ')' and a space: the state comes first, then the parent pid.
        const qsizetype close = stat.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 1)
            children.insert(fields.at(1).toLongLong(), pid);
    }
    const qint64 pageSize = ::sysconf(_SC_PAGESIZE);
    qint64 total = 0;
    QList<qint64> pending{qint64(::getpid())};
    while (!pending.isEmpty()) {
        const qint64 pid = pending.takeLast();
        const QList<QByteArray> statm = readProc(QStringLiteral("/proc/%1/statm").arg(pid)).split(' ');
        if (statm.size() > 1)
            total += statm.at(1).toLongLong() * pageSize;
        pending += children.values(pid);
    }
    m_peak = std::max(m_peak, total);
}
