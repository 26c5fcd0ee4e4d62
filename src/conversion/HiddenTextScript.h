#pragma once

#include "conversion/PdfWordLayout.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

// Writes the djvused script that gives each page of a DjVu the PDF's words as its
// hidden text, in reading order, and saves the result as a new bundled document.
// Boxes go from PDF points (origin top left) to the page's pixels (origin bottom left).
class HiddenTextScript
{
public:
    // The page sizes djvused's "size" prints ("width=2550 height=3300" a page);
    // empty when a line is not of that form.
    static QList<QSize> pageSizesOf(const QStringList &sizeLines);

    // The lines for page number (from 1), whose size in pixels is pixels.
    static QByteArray forPage(int number, const PdfPage &page, QSize pixels);
    // The last line: the document saved under a new name.
    static QByteArray savedAs(const QString &path);
    // The whole script; pages and pixelSizes go page by page.
    static QByteArray write(const QList<PdfPage> &pages, const QList<QSize> &pixelSizes, const QString &savedAs);

    // A text in djvused's string syntax, between double quotes.
    static QByteArray quotedText(const QString &text);
};
