#pragma once

#include "cli/BookRecord.h"

#include <QByteArray>
#include <QList>

// The one JSON document --json writes at the end:
// {"exitCode": 1, "dryRun": false, "converted": 1, "failed": 1, "skipped": 0, "stopped": 0,
//  "books": [{"source", "output", "status", "reason", "pages", "seconds"}, ...]}
namespace JsonSummary {

QByteArray document(const QList<BookRecord> &books, int exitCode, bool dryRun);

} // namespace JsonSummary
