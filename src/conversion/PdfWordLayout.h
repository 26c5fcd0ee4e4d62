#pragma once

#include <QCoreApplication>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QXmlStreamReader>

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

// Reads the document a page at a time, so that a long book's words need not
// be held, nor read, all at once.
class PdfWordLayout
{
    Q_DECLARE_TR_FUNCTIONS(PdfWordLayout)

public:
    explicit PdfWordLayout(QIODevice *device);

    // The next page; false at the document's end, or when it is broken (error() says why).
    bool nextPage(PdfPage &page);
    QString error() const;

    // The pages of the whole document; empty with error set when it cannot be read.
    static QList<PdfPage> read(QIODevice &device, QString *error);

private:
    QXmlStreamReader m_xml;
};
