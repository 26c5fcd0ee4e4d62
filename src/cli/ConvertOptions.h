#pragma once

#include "cli/Shard.h"
#include "conversion/ConversionOptions.h"

#include <QString>
#include <QStringList>

#include <optional>

// What one quorvane-convert command line asks for.
struct ConvertOptions {
    QStringList inputs;                             // books and folders, as given
    // Libraries left running: lists of books, one share of a library, a watched inbox.
    QStringList listFiles; // --files-from, in order; "-" is standard input
    bool nulSeparatedLists = false;
    std::optional<Shard> shard;
    QString watchFolder; // empty: no watching
    QStringList extensions{QStringLiteral("epub")}; // what a folder scan takes, without the dot
    QString outputFolder;                           // as given; empty: the current folder
    bool besideBook = false;
    int jobs = 0; // books at once; 0: automatic, as in the window
    bool skipExisting = false;
    int dpi = 0; // 0: pdf2djvu's own
    // A stuck converter is stopped after this many minutes; 0: never.
    int stallMinutes = int(ConversionOptions::DefaultStallLimit.count());
    int bookMinutes = 0; // a book still converting after this long is stopped; 0: no limit
    bool dryRun = false;
    bool json = false;
    bool quiet = false;
    bool verbose = false;

    // What the engine is to do, with the output folder made absolute.
    ConversionOptions forEngine(const QString &absoluteOutputFolder) const;
};
