/*
 * Parses a "K/N" share and picks every N-th book of the path-sorted library, starting at the K-th
 * one, then gives them back in the caller's own order.
 */
#include "cli/Shard.h"

#include <QSet>

#include <algorithm>

std::optional<Shard> Shard::parse(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return std::nullopt;
    bool indexOk = false;
    bool countOk = false;
    Shard shard;
    shard.index = parts.at(0).toInt(&indexOk);
    shard.count = parts.at(1).toInt(&countOk);
    // toInt takes a sign and spaces; a share is named by plain digits only.
    const auto digits = [](const QString &part) {
        return !part.isEmpty()
            && std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // "1/3" gives index 1 and count 3. "3/3" and "0/0" are refused by the range checks. "+1/3",
    // "-1/3" and " 1/3" pass toInt but fail the digits check.
    if (!indexOk || !countOk || !digits(parts.at(0)) || !digits(parts.at(1)) || shard.count < 1
        || shard.index >= shard.count)
        return std::nullopt;
    return shard;
}

QStringList Shard::select(const QStringList &books) const
{
    // Plain code-point order: the same wherever it runs.
    QStringList sorted = books;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    QSet<QString> mine;
    // Five books sorted a to e with share 1/2 take positions 1 and 3, which are b and d.
    for (qsizetype at = index; at < sorted.size(); at += count)
        mine.insert(sorted.at(at));
    QStringList share;
    // The set only tells which books belong to this share. Walking the input list keeps the
    // library's own order.
    for (const QString &book : books) {
        if (mine.contains(book))
            share.append(book);
    }
    return share;
}
