#include "cli/DryRun.h"

#include "cli/DisplayPath.h"
#include "common/FileUtilities.h"
#include "conversion/BookPlan.h"

#include <QDir>
#include <QFileInfo>

namespace DryRun {

QList<BookRecord> plan(const QStringList &books, const QString &outputFolder, bool skipExisting)
{
    BookPlanner planner(QString(), QString(), QDir::currentPath());
    planner.setClearsAbandonedFiles(false);
    QList<BookRecord> records;
    for (const QString &source : books) {
        const BookPlan plan = planner.plan(source, outputFolder);
        BookRecord record;
        record.source = plan.source;
        record.output = plan.djvu;
        if (!plan.convertible()) {
            record.status = QStringLiteral("refused");
            record.reason = plan.refusal;
        } else if (skipExisting && regularFileSize(plan.djvu) > 0) {
            record.status = QStringLiteral("skipped");
            record.reason = QStringLiteral("DjVu exists");
        } else {
            record.status = QStringLiteral("planned");
            if (QFileInfo::exists(plan.djvu))
                record.reason = QStringLiteral("replaces the existing DjVu file");
            else
                record.reason = plan.warning;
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
