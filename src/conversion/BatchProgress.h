#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

// The bar of a run with books side by side: its value is the share of the whole
// batch's work done, counted in pages (a 400-page book weighs twenty 20-page ones),
// and its text names the books being converted and, once the pace is known, the
// time left.
class BatchProgress
{
public:
    // Nothing is said about the time left before this much is done, so the first
    // minutes' start-up does not give a wild figure.
    static constexpr double MinimumShareForEstimate = 0.05;
    static constexpr qint64 MinimumMillisecondsForEstimate = 20000;

    void start();

    // Value 0..100 for done out of total pages.
    static int value(double done, double total);
    // "Converting 2 books: a.epub, b.epub" plus ", about 12 min left" when known.
    QString text(const QStringList &running, double done, double total) const;

    // The estimate alone: "about 12 min left", "less than a minute left", or empty.
    static QString timeLeft(double done, double total, qint64 elapsedMilliseconds);

private:
    QElapsedTimer m_clock;
};
