#pragma once

#include <QString>

#include <optional>

// What the converters say about their progress, and how many pages a book has,
// so that a run can show each book's stage and weigh books by their pages.
namespace ConverterProgress {

// ebook-convert's milestones on standard output: "34% Running transforms..." gives 34.
std::optional<int> percentOf(const QString &line);
// pdf2djvu -v reports each page on standard error: "- page #12 -> #12" gives 12.
std::optional<int> pageOf(const QString &line);

// The page count a PDF declares in its page tree; 0 when it cannot be told
// cheaply (a compressed page tree, a damaged file).
int pdfPageCount(const QString &pdfPath);

// A guess of the pages an EPUB will give before its PDF exists: from the size of
// its text, about one page for every few thousand bytes of XHTML; at least 1.
int estimatedPages(const QString &epubPath);

} // namespace ConverterProgress
