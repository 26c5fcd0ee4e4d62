#pragma once

#include <QCoreApplication>
#include <QString>

// What a list entry holds, looked at just before its first converter would start.
// Only e-books may reach the converter: it runs some other formats (recipes are
// Python programs) and blocks for ever on a FIFO.
struct BookCheck {
    Q_DECLARE_TR_FUNCTIONS(BookCheck)

public:

    enum class Verdict {
        Epub,         // an intact EPUB
        DamagedEpub,  // EPUB-shaped but damaged: still converted, with a warning
        NotRegular,   // a folder, FIFO, device or socket
        Missing,      // gone, or cannot be opened
        NotAnEbook,   // anything else
        TooLarge,     // declares more unpacked than any book holds: an archive bomb
    };

    // Generous bounds for what a book may unpack to. The largest picture books
    // unpack to a few hundred MiB, and pictures hardly shrink when packed; text
    // packs to a third or a tenth. Deflate packs at most about 1000:1, so a
    // gibibyte packed a hundred times smaller is made of nothing but repetition.
    static constexpr quint64 MaxUnpackedBytes = quint64(4) << 30;
    static constexpr quint64 LargeUnpackedBytes = quint64(1) << 30;
    static constexpr quint64 MaxPackingRatio = 100;

    Verdict verdict = Verdict::Missing;
    // Why, for every verdict but Epub; said to the user as the reason.
    QString reason;

    bool convertible() const { return verdict == Verdict::Epub || verdict == Verdict::DamagedEpub; }

    // Opens the path without blocking (a FIFO stays shut), checks it is a regular
    // file, then looks at its content: a ZIP whose first entry is "mimetype"
    // holding "application/epub+zip", or a ZIP holding "META-INF/container.xml".
    // An archive whose entries declare more than MaxUnpackedBytes in all, or more
    // than LargeUnpackedBytes (one entry, or all together) packed over
    // MaxPackingRatio times smaller, is refused before anything is unpacked.
    // Every entry is then read through, so a damaged EPUB is told apart.
    static BookCheck of(const QString &path);
};
