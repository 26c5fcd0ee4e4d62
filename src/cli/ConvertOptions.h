#pragma once

#include "cli/Shard.h"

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
    bool dryRun = false;
    bool json = false;
    bool quiet = false;
    bool verbose = false;
};
