#include "conversion/ConverterProgress.h"

#include "conversion/EpubEntrySizes.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Text bytes of XHTML (markup included) that fill one PDF page at the first
// converter's default page and font size.
constexpr qint64 XhtmlBytesPerPage = 3500;
// A page tree is read from the whole file only up to this size.
constexpr qint64 MaxPdfBytesScanned = qint64(256) << 20;

} // namespace

namespace ConverterProgress {

std::optional<int> percentOf(const QString &line)
{
    static const QRegularExpression expression(QStringLiteral("^\\s*(\\d{1,3})%\\s"));
    const auto match = expression.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const int percent = match.captured(1).toInt();
    if (percent > 100)
        return std::nullopt;
    return percent;
}

std::optional<int> pageOf(const QString &line)
{
    static const QRegularExpression expression(QStringLiteral("^\\s*-\\s+page\\s+#(\\d+)\\s+->"));
    const auto match = expression.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

int pdfPageCount(const QString &pdfPath)
{
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxPdfBytesScanned)
        return 0;
    const QByteArray bytes = file.readAll();
    // The root of the page tree has the largest /Count of all /Pages nodes; a
    // /Count belongs to a /Pages node when that type stands in the same dictionary.
    static const QRegularExpression pagesType(QStringLiteral("/Type\\s*/Pages(?![A-Za-z])"));
    int pages = 0;
    for (qsizetype at = bytes.indexOf("/Count"); at >= 0; at = bytes.indexOf("/Count", at + 6)) {
        qsizetype digits = at + 6;
        while (digits < bytes.size() && (bytes.at(digits) == ' ' || bytes.at(digits) == '\n' || bytes.at(digits) == '\r'))
            ++digits;
        qsizetype end = digits;
        while (end < bytes.size() && end - digits < 9 && bytes.at(end) >= '0' && bytes.at(end) <= '9')
            ++end;
        if (end == digits)
            continue;
        const qsizetype open = bytes.lastIndexOf("<<", at);
        const qsizetype close = bytes.indexOf(">>", at);
        if (open < 0 || close < 0)
            continue;
        const QString dictionary = QString::fromLatin1(bytes.mid(open, close - open));
        if (dictionary.contains(pagesType))
            pages = std::max(pages, bytes.mid(digits, end - digits).toInt());
    }
    return pages;
}

int estimatedPages(const QString &epubPath)
{
    const qint64 textBytes = EpubEntrySizes::total(epubPath, [](const QByteArray &name) {
        return EpubEntrySizes::endsWithAny(name, {".xhtml", ".html", ".htm"});
    });
    return int(std::max<qint64>(1, (textBytes + XhtmlBytesPerPage - 1) / XhtmlBytesPerPage));
}

} // namespace ConverterProgress
