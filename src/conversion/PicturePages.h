#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <optional>

// The pages path of a picture book, as a conversion run sees it: whether a book
// takes it (at once, or when the toolkit found no page it could lay out), how the
// program that makes the DjVu from the pages is started, and what it says.
class PicturePages
{
    Q_DECLARE_TR_FUNCTIONS(PicturePages)

public:
    // The resolution of the run when its options name none: pdf2djvu's own.
    static constexpr int DefaultDpi = 300;
    static constexpr int MinDpi = 25;
    static constexpr int MaxDpi = 6000;

    // Reads the book's spine (PictureBookSpine).
    static PicturePages of(const QString &epubPath);

    // Every page of the spine is a picture: the toolkit is not started at all.
    bool takesBookAtOnce() const { return m_pictureBook; }
    // After the toolkit failed with an empty spine: there are pictures to make pages of.
    bool canRescue() const { return m_pages > 0; }
    int pageCount() const { return m_pages; }
    // What the result lacks, said as a warning; empty when nothing. rescued: the
    // spine items that are not pictures were left out too.
    QString warning(bool rescued) const;

    // quorvane-pages' command line.
    static QStringList arguments(const QString &epub, const QString &output, int dpi, const QString &workFolder);
    // "page 12 of 40" gives 12.
    static std::optional<int> pageOf(const QString &line);
    // The toolkit's words when it dropped every page of the spine.
    static bool isEmptySpineError(const QString &line);
    // pdf2djvu's "-d N" among the run's options, so both paths work at one resolution.
    static int dpiOf(const QStringList &secondStageOptions);

private:
    bool m_pictureBook = false;
    int m_pages = 0;
    int m_otherItems = 0;
    int m_missingItems = 0;
};
