#include "conversion/BatchProgress.h"

#include <algorithm>
#include <cmath>

namespace BatchProgress {

int value(double done, double total)
{
    if (total <= 0.0)
        return 0;
    return int(std::clamp(std::floor(done / total * 100.0), 0.0, 100.0));
}

QString text(const QStringList &running, double done, double total, qint64 elapsedMilliseconds)
{
    QString text = running.size() == 1 ? QStringLiteral("Converting 1 book: ")
                                       : QStringLiteral("Converting %1 books: ").arg(running.size());
    text += running.join(QStringLiteral(", "));
    const QString left = timeLeft(done, total, elapsedMilliseconds);
    if (!left.isEmpty())
        text += QStringLiteral(", ") + left;
    return text;
}

std::optional<double> secondsLeft(double done, double total, qint64 elapsedMilliseconds)
{
    if (total <= 0.0 || done <= 0.0 || done >= total)
        return std::nullopt;
    if (done / total < MinimumShareForEstimate || elapsedMilliseconds < MinimumMillisecondsForEstimate)
        return std::nullopt;
    return (total - done) * (elapsedMilliseconds / 1000.0) / done;
}

QString timeLeft(double done, double total, qint64 elapsedMilliseconds)
{
    const std::optional<double> left = secondsLeft(done, total, elapsedMilliseconds);
    if (!left)
        return QString();
    const double seconds = *left;
    if (seconds < 60.0)
        return QStringLiteral("less than a minute left");
    const long minutes = std::lround(seconds / 60.0);
    if (minutes < 60)
        return QStringLiteral("about %1 min left").arg(minutes);
    return QStringLiteral("about %1 h %2 min left").arg(minutes / 60).arg(minutes % 60);
}

} // namespace BatchProgress
