/*
 * Counts how many 200 ms samples of the summed cpu line of /proc/stat show at least half a core
 * idle. The sample made in start only sets the baseline, and stop disconnects the timer so that
 * the next start connects it exactly once.
 */
#include "CoreIdleShare.h"

#include "conversion/BooksAtOnce.h"

#include <QFile>

void CoreIdleShare::start()
{
    m_lastIdle = -1;
    m_samples = 0;
    m_idleSamples = 0;
    m_timer.setInterval(200);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { sample(); });
    sample();
    m_timer.start();
}

void CoreIdleShare::stop()
{
    m_timer.stop();
    m_timer.disconnect();
}

void CoreIdleShare::sample()
{
    QFile stat(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return;
    // "cpu  user nice system idle iowait irq softirq steal ..."
    const QList<QByteArray> fields = stat.readLine().simplified().split(' ');
    if (fields.size() < 6)
        return;
    qint64 total = 0;
    for (qsizetype i = 1; i < fields.size(); ++i)
        total += fields.at(i).toLongLong();
    const qint64 idle = fields.at(4).toLongLong() + fields.at(5).toLongLong();
    if (m_lastIdle >= 0 && total > m_lastTotal) {
        // Example: 100 idle ticks out of 800 on 4 cores give 0.5 idle cores, which counts as idle.
        const double idleCores = double(idle - m_lastIdle) / double(total - m_lastTotal) * BooksAtOnce::cores();
        ++m_samples;
        if (idleCores >= 0.5)
            ++m_idleSamples;
    }
    m_lastIdle = idle;
    m_lastTotal = total;
}
