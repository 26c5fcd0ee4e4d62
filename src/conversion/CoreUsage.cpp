#include "conversion/CoreUsage.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <algorithm>

CoreUsage::Reading CoreUsage::read(const QList<qint64> &processGroups)
{
    Reading reading;
    if (processGroups.isEmpty())
        return reading;
    static const qint64 pageSize = ::sysconf(_SC_PAGESIZE);
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.isEmpty() || !entry.front().isDigit())
            continue;
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The name in parentheses may hold spaces; the fields follow the last ')'.
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        // state(0) ppid(1) pgrp(2) ... utime(11) stime(12) cutime(13) cstime(14) ... rss(21),
        // counted from the state.
        const qint64 group = fields.size() >= 22 ? fields.at(2).toLongLong() : 0;
        // Between stages a book has no group (0), which kernel threads share.
        if (group <= 0 || !processGroups.contains(group))
            continue;
        reading.ticks[group] += fields.at(11).toLongLong() + fields.at(12).toLongLong() + fields.at(13).toLongLong()
            + fields.at(14).toLongLong();
        reading.residentBytes[group] += fields.at(21).toLongLong() * pageSize;
        if (fields.at(0) == "R")
            ++reading.runnable;
    }
    return reading;
}

CoreUsage::MachineTicks CoreUsage::machineTicks()
{
    QFile stat(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    // "cpu  user nice system idle iowait irq softirq steal ...": a core waiting on the
    // disk could run something else, so iowait counts as idle.
    const QList<QByteArray> fields = stat.readLine().simplified().split(' ');
    if (fields.size() < 6 || fields.at(0) != "cpu")
        return {};
    MachineTicks ticks{0, 0};
    for (qsizetype i = 1; i < fields.size() && i <= 8; ++i)
        ticks.total += fields.at(i).toLongLong();
    ticks.idle = fields.at(4).toLongLong() + fields.at(5).toLongLong();
    return ticks;
}

CoreUsage::Sample CoreUsage::sample(const QList<qint64> &processGroups, int cores)
{
    const Reading reading = read(processGroups);
    const MachineTicks machine = machineTicks();
    Sample sample;
    sample.runnable = reading.runnable;
    if (!m_clock.isValid()) {
        m_clock.start();
    } else {
        const qint64 milliseconds = m_clock.elapsed() - m_lastMilliseconds;
        const double ticksPerSecond = double(::sysconf(_SC_CLK_TCK));
        // Each group against its own last reading; a group's processes that ended
        // meanwhile take their time with them, so a fall counts as nothing.
        const double seconds = milliseconds / 1000.0;
        for (auto it = reading.ticks.cbegin(); it != reading.ticks.cend(); ++it) {
            const auto last = m_lastTicks.constFind(it.key());
            if (last != m_lastTicks.cend() && seconds > 0) {
                const qint64 delta = std::max<qint64>(0, it.value() - *last);
                sample.groupCores.insert(it.key(), delta / ticksPerSecond / seconds);
            }
        }
        const qint64 total = machine.total - m_lastMachine.total;
        if (machine.total >= 0 && m_lastMachine.total >= 0 && total > 0 && cores > 0)
            sample.idleCores = std::clamp(double(machine.idle - m_lastMachine.idle) / total, 0.0, 1.0) * cores;
    }
    m_lastTicks = reading.ticks;
    m_lastMachine = machine;
    m_lastMilliseconds = m_clock.elapsed();
    return sample;
}
