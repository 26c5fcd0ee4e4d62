#pragma once

#include "cli/BookRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a run would do, planned with the run's own rules (content check, output
// naming, claims of one run) and without touching anything on disk.
namespace DryRun {

// outputFolder: absolute, or empty for beside each book.
QList<BookRecord> plan(const QStringList &books, const QString &outputFolder, bool skipExisting);

// "convert a.epub -> out/a.djvu", "skip a.epub: out/a.djvu exists", "refuse a.epub: why".
QString line(const BookRecord &book);

} // namespace DryRun
