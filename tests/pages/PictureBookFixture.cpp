/*
 * Builds fixed-layout EPUB test books on disk from the fixture's page list, and provides helpers
 * that produce picture bytes in several formats. write stages every file in a temporary folder,
 * building the manifest, spine and table-of-contents text page by page, then writes the container
 * and the package. It then runs the zip command twice, so the mimetype entry is stored
 * uncompressed and first, before the rest. The image helpers paint with QImage and QPainter and
 * pass the result to encoded, which writes it into memory through Qt's image writers.
 */
#include "pages/PictureBookFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Creates missing parent folders first. The result is true only if the file opened and every byte
// was written, so a short write counts as a failure.
bool put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs zip inside folder so entry names are relative to it. The result is true only when the
// process finished within 60 seconds, exited normally and returned 0; if zip cannot start, the
// wait fails.
bool zip(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("zip"), arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Keeps the text before the first dot: img/p1.png gives img/p1.xhtml, but v1.0/p.png gives
// v1.xhtml.
QString xhtmlName(const QString &file)
{
    return file.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".xhtml");
}

} // namespace

// When saving fails nothing is written to the buffer, so the result is an empty array.
QByteArray PictureBookFixture::encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray PictureBookFixture::png(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return encoded(image, "PNG");
}

QByteArray PictureBookFixture::jpeg(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return encoded(image, "JPEG");
}

// Two black bars at fixed fractions of the size, with integer division rounding down. For 80x80
// this gives a 40x10 bar at (20,20) and a 10x26 bar at (20,40).
QByteArray PictureBookFixture::bitonalPng(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 8), Qt::black);
    painter.fillRect(QRect(size.width() / 4, size.height() / 2, size.width() / 8, size.height() / 3), Qt::black);
    painter.end();
    return encoded(image, "PNG");
}

// The centre is a quarter of each dimension and the radius a quarter of the width; a 200x100 view
// box gives cx 50, cy 25 and r 50.
QByteArray PictureBookFixture::svg(QSizeF viewBox, QColor colour)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 %1 %2\">\n"
                          "<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"%3\"/>\n"
                          "<circle cx=\"%4\" cy=\"%5\" r=\"%4\" fill=\"white\"/>\n</svg>\n")
        .arg(viewBox.width())
        .arg(viewBox.height())
        .arg(colour.name())
        .arg(viewBox.width() / 4)
        .arg(viewBox.height() / 4)
        .toUtf8();
}

QByteArray PictureBookFixture::gif()
{
    return QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAAAAACwAAAAAAQABAAACAkQBADs=");
}

bool PictureBookFixture::write(const QString &path) const
{
    // The temporary folder is removed when work goes out of scope, after both zip runs have read
    // it.
    QTemporaryDir work;
    const QString root = work.path();
    QString manifest;
    QString spine;
    QString contents;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const Page &page = pages[i];
        // Ids follow position (page1, page2, ...), and a fallback wrapper takes the same id with
        // -xhtml appended.
        const QString id = QStringLiteral("page%1").arg(i + 1);
        QString linked = page.file;
        manifest += QStringLiteral("<item id=\"%1\" href=\"%2\" media-type=\"%3\"").arg(id, page.file, page.mediaType);
        // The picture's item names the wrapper as its fallback, and the wrapper is declared right
        // after it. The spine still refers to the picture's id, while the contents list links the
        // wrapper.
        if (page.xhtmlFallback) {
            linked = xhtmlName(page.file);
            manifest += QStringLiteral(" fallback=\"%1-xhtml\"/>\n<item id=\"%1-xhtml\" href=\"%2\" "
                                       "media-type=\"application/xhtml+xml\"/>\n")
                            .arg(id, linked);
            const QString wrapper = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                   "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>%1</title>"
                                                   "</head><body><img src=\"%2\" alt=\"\"/></body></html>\n")
                                        .arg(id, page.file);
            // Returning false here leaves any file already at path untouched, because that file is
            // removed only after everything is staged.
            if (!put(root + QStringLiteral("/OEBPS/") + linked, wrapper.toUtf8()))
                return false;
        } else {
            manifest += QStringLiteral("/>\n");
        }
        spine += QStringLiteral("<itemref idref=\"%1\"").arg(id)
            + (page.spineProperties.isEmpty() ? QString() : QStringLiteral(" properties=\"%1\"").arg(page.spineProperties))
            + QStringLiteral("/>\n");
        // Pages are numbered from 1, and each entry links the wrapper when there is one.
        contents += QStringLiteral("<li><a href=\"%1\">Page %2</a></li>\n").arg(linked).arg(i + 1);
        if (!put(root + QStringLiteral("/OEBPS/") + page.file, page.content))
            return false;
    }
    if (withContents) {
        manifest += QStringLiteral("<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" "
                                   "properties=\"nav\"/>\n");
        const QString nav = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<html xmlns=\"http://www.w3.org/1999/xhtml\" "
                                           "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>Contents</title>"
                                           "</head><body><nav epub:type=\"toc\"><ol>\n%1</ol></nav></body></html>\n")
                                .arg(contents);
        if (!put(root + QStringLiteral("/OEBPS/nav.xhtml"), nav.toUtf8()))
            return false;
    }
    // Title and author are HTML-escaped, while manifest and spine go in as already-built markup.
    // The rtl attribute fills %4, which sits inside the spine start tag.
    const QString package =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"id\" "
                       "prefix=\"rendition: http://www.idpf.org/vocab/rendition/#\">\n"
                       "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                       "<dc:title>%1</dc:title><dc:creator>%2</dc:creator><dc:language>en</dc:language>"
                       "<dc:identifier id=\"id\">quorvane-picture-book</dc:identifier>\n"
                       "<meta property=\"dcterms:modified\">2024-01-01T00:00:00Z</meta>\n"
                       "<meta property=\"rendition:layout\">pre-paginated</meta>\n</metadata>\n"
                       "<manifest>\n%3</manifest>\n<spine%4>\n%5</spine>\n</package>\n")
            .arg(title.toHtmlEscaped(), author.toHtmlEscaped(), manifest,
                 rightToLeft ? QStringLiteral(" page-progression-direction=\"rtl\"") : QString(), spine);
    if (!put(root + QStringLiteral("/mimetype"), "application/epub+zip")
        || !put(root + QStringLiteral("/META-INF/container.xml"),
                "<?xml version=\"1.0\"?>\n"
                "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
                "<rootfiles><rootfile full-path=\"OEBPS/content.opf\" "
                "media-type=\"application/oebps-package+xml\"/></rootfiles>\n</container>\n")
        || !put(root + QStringLiteral("/OEBPS/content.opf"), package.toUtf8()))
        return false;

    // The path is made absolute because zip runs with root as its working directory; a relative
    // path would land inside the temporary folder.
    const QString target = QFileInfo(path).absoluteFilePath();
    // zip adds to an existing archive, so the old file is removed first so that no stale entries
    // are kept.
    QFile::remove(target);
    // -X0 stores mimetype uncompressed as the first entry without extra attributes. The second run
    // adds the folders recursively at level 9, and D leaves out directory entries.
    return zip(root, {QStringLiteral("-X0q"), target, QStringLiteral("mimetype")})
        && zip(root, {QStringLiteral("-Xr9Dq"), target, QStringLiteral("META-INF"), QStringLiteral("OEBPS")});
}
