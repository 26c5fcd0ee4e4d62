#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class BookEntries;

// One page of a picture book: an image or SVG file that the spine lists as a page
// (itself, or through its manifest item's fallback chain).
struct PicturePage {
    QString path;      // the entry in the archive
    QString mediaType; // as the manifest declares it, lower case, without parameters
    // Every file of the spine item's fallback chain: a table of contents may link
    // the page by any of them (usually its XHTML fallback).
    QStringList chain;

    bool isSvg() const { return mediaType == QLatin1String("image/svg+xml"); }
};

// An entry of the table of contents; page counts from 1.
struct OutlineEntry {
    QString title;
    int page = 0;
    QList<OutlineEntry> children;
};

bool operator==(const OutlineEntry &a, const OutlineEntry &b);

// What the package document of an EPUB says about its pages, read without the
// e-book toolkit: a book whose spine is made of pictures (image or SVG pages, as
// fixed-layout comics, manga and scanned books are) cannot be laid out by the
// toolkit, and is made into a DjVu file from the pictures themselves.
struct PictureBookSpine {
    // The media types read as pages. WebP needs Qt's image format plugins.
    static bool isPictureType(const QString &mediaType);

    static PictureBookSpine read(const QString &epubPath);
    static PictureBookSpine read(const BookEntries &entries);

    // Every page the spine lists is a picture: the book takes the pages path at once.
    bool isPictureBook() const { return !pages.isEmpty() && otherItems == 0; }

    // Picture pages in reading order: the spine's order (also for right-to-left
    // books, whose spine is in reading order too), non-linear items last.
    QList<PicturePage> pages;
    // Spine items that are not pictures: XHTML pages and anything else.
    int otherItems = 0;
    // Spine items whose manifest item or file is missing; they are left out.
    int missingItems = 0;
    bool rightToLeft = false;
    bool fixedLayout = false;

    QString title;
    QString author; // the creators, joined with " & "
    QList<OutlineEntry> outline;

    // Why the package could not be read; empty when it could.
    QString problem;
};
