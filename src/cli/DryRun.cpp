#include "cli/DryRun.h"

#include "cli/DisplayPath.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace DryRun {

namespace {

// The reason stays in English in the JSON summary, which programs read, and is
// shown translated in the listed line.
const char *const ReplacesReason = QT_TRANSLATE_NOOP("DryRun", "replaces the existing DjVu file");

} // namespace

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
            record.reason = QFileInfo::exists(book.output) ? QLatin1String(ReplacesReason) : book.warning;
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
        //: --dry-run: a book the run would refuse; %1: the book, %2: why.
        return QCoreApplication::translate("DryRun", "refuse %1: %2").arg(source, book.reason);
    if (book.status == QLatin1String("skipped"))
        //: --dry-run: a book the run would leave alone; %1: the book, %2: its DjVu file.
        return QCoreApplication::translate("DryRun", "skip %1: %2 exists").arg(source, output);
    //: --dry-run: a book the run would convert; %1: the book, %2: its DjVu file.
    const QString text = QCoreApplication::translate("DryRun", "convert %1 -> %2").arg(source, output);
    if (book.reason.isEmpty())
        return text;
    const QString reason = book.reason == QLatin1String(ReplacesReason) ? QCoreApplication::translate("DryRun", ReplacesReason) : book.reason;
    //: %1: the "convert" line; %2: a remark, such as "replaces the existing DjVu file".
    return QCoreApplication::translate("DryRun", "%1 (%2)").arg(text, reason);
}

} // namespace DryRun
