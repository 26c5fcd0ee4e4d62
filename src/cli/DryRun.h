#pragma once

#include "cli/BookRecord.h"
#include "conversion/BookReport.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a run would do, as the engine plans it with the run's own rules (content
// check, output naming, claims of one run) without touching anything on disk.
namespace DryRun {

// The records of the engine's preview of the run.
QList<BookRecord> records(const QList<BookReport> &preview);

// "convert a.epub -> out/a.djvu", "skip a.epub: out/a.djvu exists", "refuse a.epub: why".
QString line(const BookRecord &book);

} // namespace DryRun
