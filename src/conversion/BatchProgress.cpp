#include "conversion/BatchProgress.h"

#include <algorithm>
#include <cmath>

void BatchProgress::start()
{
    m_clock.start();
}

int BatchProgress::value(double done, double total)
{
    if (total <= 0.0)
        return 0;
    return int(std::clamp(std::floor(done / total * 100.0), 0.0, 100.0));
}

QString BatchProgress::text(const QStringList &running, double done, double total) const
{
    QString text = running.size() == 1 ? QStringLiteral("Converting 1 book: ")
                                       : QStringLiteral("Converting %1 books: ").arg(running.size());
    text += running.join(QStringLiteral(", "));
    const QString left = timeLeft(done, total, m_clock.isValid() ? m_clock.elapsed() : 0);
    if (!left.isEmpty())
        text += QStringLiteral(", ") + left;
    return text;
}

QString BatchProgress::timeLeft(double done, double total, qint64 elapsedMilliseconds)
{
    if (total <= 0.0 || done <= 0.0 || done >= total)
        return QString();
    if (done / total < MinimumShareForEstimate || elapsedMilliseconds < MinimumMillisecondsForEstimate)
        return QString();
    const double seconds = (total - done) * (elapsedMilliseconds / 1000.0) / done;
    if (seconds < 60.0)
        return QStringLiteral("less than a minute left");
    const long minutes = std::lround(seconds / 60.0);
    if (minutes < 60)
        return QStringLiteral("about %1 min left").arg(minutes);
    return QStringLiteral("about %1 h %2 min left").arg(minutes / 60).arg(minutes % 60);
}
