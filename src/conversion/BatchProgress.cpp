/*
 * Turns pages done out of the batch's total pages, and the time since the run began, into the
 * bar's value and text. text() calls timeLeft(), which formats the seconds that secondsLeft()
 * extrapolates from the pace so far.
 */
#include "conversion/BatchProgress.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace BatchProgress {

int value(double done, double total)
{
    if (total <= 0.0)
        return 0;
    // Floors, so the bar shows 100 only when all is done: 39.9 of 40 pages gives 99.
    return int(std::clamp(std::floor(done / total * 100.0), 0.0, 100.0));
}

QString text(const QStringList &running, double done, double total, qint64 elapsedMilliseconds)
{
    const QString names = running.join(QStringLiteral(", "));
    const QString count = QString::number(running.size());
    const QString left = timeLeft(done, total, elapsedMilliseconds);
    if (left.isEmpty())
        return running.size() == 1 ? QCoreApplication::translate("BatchProgress", "Converting 1 book: %1").arg(names)
                                   : QCoreApplication::translate("BatchProgress", "Converting %1 books: %2").arg(count, names);
    //: %1 the book's name, %2 the time left ("about 12 min left")
    return running.size() == 1 ? QCoreApplication::translate("BatchProgress", "Converting 1 book: %1, %2").arg(names, left)
                               //: %1 how many books, %2 their names, %3 the time left ("about 12 min left")
                               : QCoreApplication::translate("BatchProgress", "Converting %1 books: %2, %3").arg(count, names, left);
}

std::optional<double> secondsLeft(double done, double total, qint64 elapsedMilliseconds)
{
    // Nothing to extrapolate from before any page is done, and nothing left once all are.
    if (total <= 0.0 || done <= 0.0 || done >= total)
        return std::nullopt;
    if (done / total < MinimumShareForEstimate || elapsedMilliseconds < MinimumMillisecondsForEstimate)
        return std::nullopt;
    // Assumes the pace so far holds: 50 of 200 pages after 60 s gives 150 × 60 / 50 = 180 s.
    return (total - done) * (elapsedMilliseconds / 1000.0) / done;
}

QString timeLeft(double done, double total, qint64 elapsedMilliseconds)
{
    const std::optional<double> left = secondsLeft(done, total, elapsedMilliseconds);
    if (!left)
        return QString();
    const double seconds = *left;
    if (seconds < 60.0)
        return QCoreApplication::translate("BatchProgress", "less than a minute left");
    // Rounding can reach 60: 3570 s gives 59.5, rounded to 60, so it shows "about 1 h 0 min left".
    const long minutes = std::lround(seconds / 60.0);
    if (minutes < 60)
        return QCoreApplication::translate("BatchProgress", "about %1 min left").arg(minutes);
    return QCoreApplication::translate("BatchProgress", "about %1 h %2 min left").arg(minutes / 60).arg(minutes % 60);

}

} // namespace BatchProgress
