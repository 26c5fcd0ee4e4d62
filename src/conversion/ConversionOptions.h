#pragma once

#include <QString>
#include <QStringList>

// What a run is asked to do; every front end fills it in its own way.
struct ConversionOptions {
    enum class Destination { Folder, BesideBook };
    enum class WhenDjvuExists { Replace, Skip };

    // Books converted side by side; 0 chooses for this machine's cores and memory.
    int booksAtOnce = 0;
    WhenDjvuExists whenDjvuExists = WhenDjvuExists::Replace;
    Destination destination = Destination::Folder;
    // With Destination::Folder; a relative folder is taken from where the run starts.
    QString outputFolder;
    // Added to every call of ebook-convert (after its two paths) and of pdf2djvu.
    QStringList firstConverterOptions;
    QStringList secondConverterOptions;
};
