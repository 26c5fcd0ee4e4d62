#pragma once

#include <QString>

// What a list entry holds, looked at just before its first converter would start.
// Only e-books may reach the converter: it runs some other formats (recipes are
// Python programs) and blocks for ever on a FIFO.
struct BookCheck {
    enum class Verdict {
        Epub,         // an intact EPUB
        DamagedEpub,  // EPUB-shaped but damaged: still converted, with a warning
        NotRegular,   // a folder, FIFO, device or socket
        Missing,      // gone, or cannot be opened
        NotAnEbook,   // anything else
    };

    Verdict verdict = Verdict::Missing;
    // Why, for every verdict but Epub; said to the user as the reason.
    QString reason;

    bool convertible() const { return verdict == Verdict::Epub || verdict == Verdict::DamagedEpub; }

    // Opens the path without blocking (a FIFO stays shut), checks it is a regular
    // file, then looks at its content: a ZIP whose first entry is "mimetype"
    // holding "application/epub+zip", or a ZIP holding "META-INF/container.xml".
    // Every entry is read through, so a damaged EPUB is told apart.
    static BookCheck of(const QString &path);
};
