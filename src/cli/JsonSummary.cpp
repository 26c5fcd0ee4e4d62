/*
 * Builds the --json summary as one indented document: an entry per book record, a count per
 * status, the exit code and the dry-run flag.
 */
#include "cli/JsonSummary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace JsonSummary {

QByteArray document(const QList<BookRecord> &books, int exitCode, bool dryRun)
{
    QJsonArray entries;
    // All six counts start at zero so that each key appears even when no book has that status.
    QJsonObject counts{{QStringLiteral("converted"), 0}, {QStringLiteral("failed"), 0},
                       {QStringLiteral("skipped"), 0}, {QStringLiteral("stopped"), 0},
                       {QStringLiteral("planned"), 0}, {QStringLiteral("refused"), 0}};
    for (const BookRecord &book : books) {
        entries.append(QJsonObject{
            {QStringLiteral("source"), book.source},
            {QStringLiteral("output"), book.output},
            {QStringLiteral("status"), book.status},
            {QStringLiteral("reason"), book.reason},
            {QStringLiteral("pages"), book.pages},
            // Tenths are all a reader of the summary can use.
            {QStringLiteral("seconds"), std::round(book.seconds * 10.0) / 10.0},
        });
        // An absent key reads as 0 through toInt(), so a status outside the six still gets its own
        // count starting at 1.
        counts[book.status] = counts.value(book.status).toInt() + 1;
    }
    QJsonObject root{{QStringLiteral("exitCode"), exitCode}, {QStringLiteral("dryRun"), dryRun},
                     {QStringLiteral("books"), entries}};
    // The counts sit at the top level beside exitCode, dryRun and books rather than in a nested
    // object.
    for (auto it = counts.begin(); it != counts.end(); ++it)
        root.insert(it.key(), it.value());
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace JsonSummary
