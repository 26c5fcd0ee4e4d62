#pragma once

#include "conversion/PdfWordLayout.h"

#include <QList>
#include <QString>

// Turns a line of words read off a page, left to right with each word's letters
// as they stand, into reading order: right-to-left runs (Arabic, Hebrew, ...) are
// read from the right, while numbers and left-to-right words inside them keep
// their own order. Combining marks stay after their letter. Each word keeps its
// box; a line without right-to-left letters comes back as it was.
class LogicalOrder
{
public:
    static QList<PdfWord> ofLine(const QList<PdfWord> &visualWords);

    // Whether the text holds a letter of a right-to-left script.
    static bool hasRightToLeft(QStringView text);
};
