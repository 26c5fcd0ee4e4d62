#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// One of N shares of a library, for N machines or job-array tasks that each take
// their own: share K holds the books whose place in the library sorted by path
// is K modulo N. Every book falls in exactly one share, shares differ by at most
// one book, and the shares depend only on the paths, never on the order they were
// given in or on the machine's language, so tasks that see the same files agree.
struct Shard {
    int index = 0; // K, counted from 0 as job arrays count their tasks
    int count = 1; // N

    // "K/N" with 0 <= K < N; nothing for anything else.
    static std::optional<Shard> parse(const QString &text);

    // The books of this share out of the whole library (distinct paths), in the
    // order the library gave them.
    QStringList select(const QStringList &books) const;

    QString text() const { return QString::number(index) + QLatin1Char('/') + QString::number(count); }
};
