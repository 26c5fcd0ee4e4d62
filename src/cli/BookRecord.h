#pragma once

#include <QString>

// How one book of the command went, for the end: the summary, the failures named
// on standard error and the JSON.
struct BookRecord {
    QString source; // absolute
    QString output; // the DjVu file it gives or would give
    QString status; // converted, failed, skipped, stopped; a dry run: planned, skipped, refused
    QString reason;
    int pages = 0;
    double seconds = 0.0;
};
