#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The bar of a run with books side by side: its value is the share of the whole
// batch's work done, counted in pages (a 400-page book weighs twenty 20-page ones),
// and its text names the books being converted and, once the pace is known, the
// time left.
namespace BatchProgress {

// Nothing is said about the time left before this much is done, so the first
// minutes' start-up does not give a wild figure.
inline constexpr double MinimumShareForEstimate = 0.05;
inline constexpr qint64 MinimumMillisecondsForEstimate = 20000;

// Value 0..100 for done out of total pages.
int value(double done, double total);
// "Converting 2 books: a.epub, b.epub" plus ", about 12 min left" when known.
QString text(const QStringList &running, double done, double total, qint64 elapsedMilliseconds);

// The estimate alone: "about 12 min left", "less than a minute left", or empty.
QString timeLeft(double done, double total, qint64 elapsedMilliseconds);
// The same in seconds; nothing until enough is done to tell the pace.
std::optional<double> secondsLeft(double done, double total, qint64 elapsedMilliseconds);

} // namespace BatchProgress
