#include "conversion/StallWatch.h"

#include "conversion/ConverterProcess.h"
#include "conversion/ProcessGroupCpu.h"

#include <QHashFunctions>

#include <algorithm>

using namespace std::chrono;

namespace {

// Often enough that a stuck converter is stopped soon after its limit, rarely
// enough that reading /proc costs nothing worth counting.
milliseconds checkInterval(const StallWatch::Limits &limits)
{
    milliseconds shortest = limits.stall.count() > 0 ? limits.stall : limits.book;
    if (limits.book.count() > 0)
        shortest = std::min(shortest, limits.book);
    return std::clamp(shortest / 10, milliseconds(20), milliseconds(5000));
}

} // namespace

StallWatch::StallWatch(const ConverterProcess &process, Limits limits, QObject *parent)
    : QObject(parent)
    , m_process(process)
    , m_limits(limits)
{
    m_timer.setInterval(checkInterval(limits));
    connect(&m_timer, &QTimer::timeout, this, &StallWatch::check);
    // The next check after the converter's end stops the timer: ending on its
    // finished signal could come after the book had begun its next stage.
    connect(&process, &ConverterProcess::lineWritten, this, &StallWatch::onLine);
}

void StallWatch::begin(const QString &converterName)
{
    if (m_limits.stall.count() <= 0 && m_limits.book.count() <= 0)
        return;
    if (!m_bookClock.isValid())
        m_bookClock.start();
    m_converter = converterName;
    m_stageClock.start();
    m_lastProgress = 0;
    m_samples.clear();
    m_seenLines.clear();
    m_fired = false;
    if (m_limits.stall.count() > 0)
        m_samples.append({0, ProcessGroupCpu::milliseconds(m_process.processGroup())});
    m_timer.start();
}

void StallWatch::progressed()
{
    if (m_stageClock.isValid())
        m_lastProgress = m_stageClock.elapsed();
}

void StallWatch::onLine(const QString &line)
{
    // A line said before is no news: a converter that repeats itself for ever is
    // as stuck as one that says nothing.
    if (m_seenLines.size() >= MaxRememberedLines)
        return;
    const size_t hash = qHash(line);
    if (m_seenLines.contains(hash))
        return;
    m_seenLines.insert(hash);
    progressed();
}

void StallWatch::check()
{
    if (m_fired || !m_process.isRunning())
        return end();
    if (m_limits.book.count() > 0 && m_bookClock.elapsed() >= m_limits.book.count())
        //: %1 a duration ("60 min"), %2 the converter's name
        return fire(tr("over the %1 limit for one book, in %2; stopped")
                        .arg(durationText(m_limits.book), m_converter));
    if (m_limits.stall.count() <= 0)
        return;
    const qint64 now = m_stageClock.elapsed();
    m_samples.append({now, ProcessGroupCpu::milliseconds(m_process.processGroup())});
    // The newest sample at least a whole limit old is where the window starts;
    // older ones are of no more use.
    const qint64 windowStart = now - m_limits.stall.count();
    qsizetype base = 0;
    while (base + 1 < m_samples.size() && m_samples.at(base + 1).at <= windowStart)
        ++base;
    m_samples.remove(0, base);
    if (now - m_lastProgress < m_limits.stall.count() || m_samples.first().at > windowStart)
        return;
    if (usedNoMoreThanATrickle())
        //: %1 a duration ("10 min"), %2 the converter's name
        fire(tr("no progress for %1 in %2; stopped").arg(durationText(m_limits.stall), m_converter));
}

bool StallWatch::usedNoMoreThanATrickle() const
{
    const qint64 before = m_samples.first().cpu;
    const qint64 after = m_samples.last().cpu;
    // Without /proc nothing is known of the processor time; the output alone decides.
    if (before < 0 || after < 0)
        return true;
    const qint64 trickle = std::max<qint64>(MinimumTrickleMs, m_limits.stall.count() * TricklePercent / 100);
    return after - before <= trickle;
}

void StallWatch::fire(const QString &reason)
{
    m_fired = true;
    m_timer.stop();
    emit stalled(reason);
}

void StallWatch::end()
{
    m_timer.stop();
    m_samples.clear();
}

QString StallWatch::durationText(milliseconds duration)
{
    if (duration >= minutes(1) && duration % minutes(1) == milliseconds(0))
        //: a duration in minutes
        return tr("%1 min").arg(duration_cast<minutes>(duration).count());
    if (duration % seconds(1) == milliseconds(0))
        //: a duration in seconds
        return tr("%1 s").arg(duration_cast<seconds>(duration).count());
    //: a duration in seconds
    return tr("%1 s").arg(QString::number(double(duration.count()) / 1000.0, 'g', 3));
}
