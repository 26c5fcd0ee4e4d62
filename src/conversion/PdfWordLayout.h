#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QIODevice;

// The words of a PDF with their boxes, as pdftotext -bbox-layout writes them:
// pages in points with the origin top left, lines in reading order, the words
// of a line as they stand on the page from left to right.
struct PdfWord {
    QRectF box;
    QString text;
};

struct PdfLine {
    QRectF box;
    QList<PdfWord> words;
};

struct PdfPage {
    QSizeF size;
    QList<PdfLine> lines;
};

class PdfWordLayout
{
public:
    // The pages of the document; empty with error set when it cannot be read.
    static QList<PdfPage> read(QIODevice &device, QString *error);
};
