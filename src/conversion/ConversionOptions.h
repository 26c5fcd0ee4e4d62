#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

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

    // For runs left alone. A converter that prints nothing new and uses next to no
    // processor time for the stall limit is stuck: it is stopped and its book
    // fails. A book still converting after the book limit is stopped likewise.
    // Zero turns either off. Front ends offer whole minutes.
    static constexpr std::chrono::minutes DefaultStallLimit{10};
    std::chrono::milliseconds stallLimit = DefaultStallLimit;
    std::chrono::milliseconds bookLimit{0};
};
