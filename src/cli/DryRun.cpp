#include "cli/DryRun.h"

#include "cli/DisplayPath.h"

#include <QFileInfo>

namespace DryRun {

QList<BookRecord> records(const QList<BookReport> &preview)
{
    QList<BookRecord> records;
    records.reserve(preview.size());
    for (const BookReport &book : preview) {
        BookRecord record;
        record.source = book.source;
        record.output = book.output;
        switch (book.state) {
        case BookState::Failed:
            record.status = QStringLiteral("refused");
            record.reason = book.reason;
            break;
        case BookState::Skipped:
            record.status = QStringLiteral("skipped");
            record.reason = QStringLiteral("DjVu exists");
            break;
        default:
            record.status = QStringLiteral("planned");
            record.reason = QFileInfo::exists(book.output) ? QStringLiteral("replaces the existing DjVu file") : book.warning;
            break;
        }
        records.append(record);
    }
    return records;
}

QString line(const BookRecord &book)
{
    const QString source = DisplayPath::of(book.source);
    const QString output = DisplayPath::of(book.output);
    if (book.status == QLatin1String("refused"))
        return QStringLiteral("refuse %1: %2").arg(source, book.reason);
    if (book.status == QLatin1String("skipped"))
        return QStringLiteral("skip %1: %2 exists").arg(source, output);
    QString text = QStringLiteral("convert %1 -> %2").arg(source, output);
    if (!book.reason.isEmpty())
        text += QStringLiteral(" (") + book.reason + QLatin1Char(')');
    return text;
}

} // namespace DryRun
