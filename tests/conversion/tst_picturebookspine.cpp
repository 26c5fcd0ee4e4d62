/*
 * Checks PictureBookSpine::read, which reads an EPUB's container and package from a BookEntries
 * source and lists the spine's picture pages, while counting other and missing items. It also
 * checks the title, author, reading direction, fixed layout and outline it reports, and
 * EpubHref::resolve, which maps an href relative to one entry to an archive entry name.
 * MemoryEntries keeps a book's files in a hash. book() builds a fixed-layout package around given
 * manifest items and spine, with item() and refs() making the XML pieces. described() prints an
 * outline so that a mismatch is readable before the exact comparison.
 */
#include "conversion/BookEntries.h"
#include "conversion/EpubHref.h"
#include "conversion/PictureBookSpine.h"

#include <QHash>
#include <QtTest>

namespace {

// A book's files in memory.
class MemoryEntries : public BookEntries
{
public:
    // Maps each entry name inside the archive to its bytes.
    QHash<QString, QByteArray> files;

    bool contains(const QString &name) const override { return files.contains(name); }
    // Gives nullopt both for an absent entry and for one larger than limit, so a reader cannot
    // tell the two apart.
    std::optional<QByteArray> read(const QString &name, qint64 limit) const override
    {
        if (!files.contains(name) || files.value(name).size() > limit)
            return std::nullopt;
        return files.value(name);
    }
};

// Points the reader at OPS/book.opf, so every manifest href is relative to OPS.
const QString Container = QStringLiteral(
    "<container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" version=\"1.0\"><rootfiles>"
    "<rootfile full-path=\"OPS/book.opf\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>");

// A book whose package has the given manifest items and spine; every file the
// manifest names is there unless listed in absent.
MemoryEntries book(const QString &manifest, const QString &spine, const QStringList &absent = {},
                   const QString &spineAttributes = QString())
{
    MemoryEntries entries;
    entries.files.insert(QStringLiteral("META-INF/container.xml"), Container.toUtf8());
    // The metadata always declares a pre-paginated layout, so spine() expects fixedLayout in every
    // row. %2 follows "<spine" directly, so spine attributes need a leading space.
    entries.files.insert(QStringLiteral("OPS/book.opf"),
                         QStringLiteral("<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" "
                                        "version=\"3.0\"><metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                                        "<dc:title>T</dc:title><meta property=\"rendition:layout\">pre-paginated</meta>"
                                        "</metadata><manifest>%1</manifest><spine%2>%3</spine></package>")
                             .arg(manifest, spineAttributes, spine)
                             .toUtf8());
    // Each manifest href gets a "data" file under OPS unless it is listed in absent. Percent
    // escapes are kept as written, so the outline test adds the decoded "OPS/c c.svg" itself.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    for (auto it = href.globalMatch(manifest); it.hasNext();) {
        const QString file = QStringLiteral("OPS/") + it.next().captured(1);
        if (!absent.contains(file))
            entries.files.insert(file, "data");
    }
    return entries;
}

// extra sits in attribute position, for fallback or properties attributes.
QString item(const QString &id, const QString &href, const QString &type, const QString &extra = QString())
{
    return QStringLiteral("<item id=\"%1\" href=\"%2\" media-type=\"%3\" %4/>").arg(id, href, type, extra);
}

QString refs(const QStringList &ids)
{
    QString spine;
    for (const QString &id : ids)
        spine += id.startsWith(QLatin1Char('<')) ? id : QStringLiteral("<itemref idref=\"%1\"/>").arg(id);
    return spine;
}

const QString Png = QStringLiteral("image/png");
const QString Jpeg = QStringLiteral("image/jpeg");
const QString Svg = QStringLiteral("image/svg+xml");
const QString Xhtml = QStringLiteral("application/xhtml+xml");

// Writes each entry as "title #page", with its children in square brackets, recursively; siblings
// are joined by commas.
QString described(const QList<OutlineEntry> &entries)
{
    QStringList parts;
    for (const OutlineEntry &entry : entries)
        parts.append(QStringLiteral("%1 #%2").arg(entry.title).arg(entry.page)
                     + (entry.children.isEmpty() ? QString() : QStringLiteral(" [") + described(entry.children) + QLatin1Char(']')));
    return parts.join(QStringLiteral(", "));
}

} // namespace

class TestPictureBookSpine : public QObject
{
    Q_OBJECT

private slots:
    void spine_data();
    void spine();
    void metadataAndLinearOrder();
    void outline_data();
    void outline();
    void resolvesHrefs_data();
    void resolvesHrefs();
    void unreadableBooks();
};

void TestPictureBookSpine::spine_data()
{
    QTest::addColumn<QString>("manifest");
    QTest::addColumn<QString>("spine");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("spineAttributes");
    QTest::addColumn<bool>("pictureBook");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("others");
    QTest::addColumn<int>("missing");

    // An image item with an XHTML fallback is itself the page; the fallbacks are not counted as
    // other items.
    QTest::newRow("images with XHTML fallbacks")
        << item(QStringLiteral("a"), QStringLiteral("a.png"), Png, QStringLiteral("fallback=\"ax\""))
               + item(QStringLiteral("ax"), QStringLiteral("a.xhtml"), Xhtml)
               + item(QStringLiteral("b"), QStringLiteral("img/b.jpg"), Jpeg, QStringLiteral("fallback=\"bx\""))
               + item(QStringLiteral("bx"), QStringLiteral("b.xhtml"), Xhtml)
        << refs({QStringLiteral("a"), QStringLiteral("b")}) << QStringList() << QString() << true
        << QStringList{QStringLiteral("OPS/a.png"), QStringLiteral("OPS/img/b.jpg")} << 0 << 0;
    QTest::newRow("SVG pages")
        << item(QStringLiteral("p1"), QStringLiteral("p001.svg"), Svg) + item(QStringLiteral("p2"), QStringLiteral("p002.svg"), Svg)
        << refs({QStringLiteral("p1"), QStringLiteral("p2")}) << QStringList() << QString() << true
        << QStringList{QStringLiteral("OPS/p001.svg"), QStringLiteral("OPS/p002.svg")} << 0 << 0;
    // Page-spread properties change neither the order nor the number of pages; the spine order r,
    // l, c is kept.
    QTest::newRow("page spreads keep every page in spine order")
        << item(QStringLiteral("l"), QStringLiteral("l.png"), Png) + item(QStringLiteral("r"), QStringLiteral("r.png"), Png)
               + item(QStringLiteral("c"), QStringLiteral("c.png"), Png)
        << refs({QStringLiteral("<itemref idref=\"r\" properties=\"page-spread-right\"/>"),
                 QStringLiteral("<itemref idref=\"l\" properties=\"page-spread-left rendition:layout-pre-paginated\"/>"),
                 QStringLiteral("<itemref idref=\"c\" properties=\"rendition:page-spread-center\"/>")})
        << QStringList() << QString() << true
        << QStringList{QStringLiteral("OPS/r.png"), QStringLiteral("OPS/l.png"), QStringLiteral("OPS/c.png")} << 0 << 0;
    // A right-to-left book keeps spine order; only rightToLeft is set, which spine() checks
    // against the attributes.
    QTest::newRow("right to left: the spine is the reading order")
        << item(QStringLiteral("p1"), QStringLiteral("1.jpg"), Jpeg) + item(QStringLiteral("p2"), QStringLiteral("2.jpg"), Jpeg)
        << refs({QStringLiteral("p1"), QStringLiteral("p2")}) << QStringList()
        << QStringLiteral(" page-progression-direction=\"rtl\"") << true
        << QStringList{QStringLiteral("OPS/1.jpg"), QStringLiteral("OPS/2.jpg")} << 0 << 0;
    // One XHTML page makes the book not a picture book, although its picture page is still listed.
    QTest::newRow("mixed book: an XHTML page goes to the toolkit")
        << item(QStringLiteral("t"), QStringLiteral("text.xhtml"), Xhtml) + item(QStringLiteral("p"), QStringLiteral("p.png"), Png)
        << refs({QStringLiteral("t"), QStringLiteral("p")}) << QStringList() << QString() << false
        << QStringList{QStringLiteral("OPS/p.png")} << 1 << 0;
    // The spine item's own readable XHTML type decides, so its picture fallback is never used.
    QTest::newRow("an XHTML page with a picture fallback is an XHTML page")
        << item(QStringLiteral("t"), QStringLiteral("t.xhtml"), Xhtml, QStringLiteral("fallback=\"p\""))
               + item(QStringLiteral("p"), QStringLiteral("p.png"), Png)
        << refs({QStringLiteral("t")}) << QStringList() << QString() << false << QStringList() << 1 << 0;
    // AVIF is not a known type, so the reader follows the fallback; that item's type still counts
    // as PNG despite the upper case and the charset parameter.
    QTest::newRow("an unknown type falls back to a picture")
        << item(QStringLiteral("a"), QStringLiteral("a.avif"), QStringLiteral("image/avif"), QStringLiteral("fallback=\"b\""))
               + item(QStringLiteral("b"), QStringLiteral("a.png"), QStringLiteral("IMAGE/PNG; charset=binary"))
        << refs({QStringLiteral("a")}) << QStringList() << QString() << true << QStringList{QStringLiteral("OPS/a.png")}
        << 0 << 0;
    // Without a fallback an unknown type counts as an other item, and that one item is enough to
    // make the book not a picture book.
    QTest::newRow("an unknown type without fallback is not a picture")
        << item(QStringLiteral("a"), QStringLiteral("a.bin"), QStringLiteral("application/octet-stream"))
               + item(QStringLiteral("b"), QStringLiteral("b.png"), Png)
        << refs({QStringLiteral("a"), QStringLiteral("b")}) << QStringList() << QString() << false
        << QStringList{QStringLiteral("OPS/b.png")} << 1 << 0;
    // All six image types a page may have: JPEG under both names, PNG, GIF, WebP and SVG.
    QTest::newRow("image types")
        << item(QStringLiteral("a"), QStringLiteral("a.jpeg"), Jpeg) + item(QStringLiteral("b"), QStringLiteral("b.jpg"), QStringLiteral("image/jpg"))
               + item(QStringLiteral("c"), QStringLiteral("c.png"), Png) + item(QStringLiteral("d"), QStringLiteral("d.gif"), QStringLiteral("image/gif"))
               + item(QStringLiteral("e"), QStringLiteral("e.webp"), QStringLiteral("image/webp"))
               + item(QStringLiteral("f"), QStringLiteral("f.svg"), Svg)
        << refs({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e"),
                 QStringLiteral("f")})
        << QStringList() << QString() << true
        << QStringList{QStringLiteral("OPS/a.jpeg"), QStringLiteral("OPS/b.jpg"), QStringLiteral("OPS/c.png"),
                       QStringLiteral("OPS/d.gif"), QStringLiteral("OPS/e.webp"), QStringLiteral("OPS/f.svg")}
        << 0 << 0;
    QTest::newRow("TIFF is not read as a page")
        << item(QStringLiteral("a"), QStringLiteral("a.tif"), QStringLiteral("image/tiff"))
        << refs({QStringLiteral("a")}) << QStringList() << QString() << false << QStringList() << 1 << 0;
    // "nowhere" has no manifest item, and b.png's file is absent; both count as missing (2), not
    // as other items, so the book stays a picture book.
    QTest::newRow("missing item and missing file are left out")
        << item(QStringLiteral("a"), QStringLiteral("a.png"), Png) + item(QStringLiteral("b"), QStringLiteral("b.png"), Png)
        << refs({QStringLiteral("a"), QStringLiteral("nowhere"), QStringLiteral("b")})
        << QStringList{QStringLiteral("OPS/b.png")} << QString() << true << QStringList{QStringLiteral("OPS/a.png")} << 0
        << 2;
    // The WebP file is absent, so its JPEG fallback becomes the page, and nothing counts as
    // missing.
    QTest::newRow("a missing picture falls back to the next one")
        << item(QStringLiteral("a"), QStringLiteral("a.webp"), QStringLiteral("image/webp"), QStringLiteral("fallback=\"b\""))
               + item(QStringLiteral("b"), QStringLiteral("a.jpg"), Jpeg)
        << refs({QStringLiteral("a")}) << QStringList{QStringLiteral("OPS/a.webp")} << QString() << true
        << QStringList{QStringLiteral("OPS/a.jpg")} << 0 << 0;
    // a falls back to b and b to a; the loop ends, and the item counts once as an other item.
    QTest::newRow("a fallback loop ends")
        << item(QStringLiteral("a"), QStringLiteral("a.bin"), QStringLiteral("application/x-a"), QStringLiteral("fallback=\"b\""))
               + item(QStringLiteral("b"), QStringLiteral("b.bin"), QStringLiteral("application/x-b"), QStringLiteral("fallback=\"a\""))
        << refs({QStringLiteral("a")}) << QStringList() << QString() << false << QStringList() << 1 << 0;
    // An empty spine gives zero pages and zero counts, and no picture book.
    QTest::newRow("an empty spine is no picture book")
        << item(QStringLiteral("a"), QStringLiteral("a.png"), Png) << QString() << QStringList() << QString() << false
        << QStringList() << 0 << 0;
}

void TestPictureBookSpine::spine()
{
    QFETCH(QString, manifest);
    QFETCH(QString, spine);
    QFETCH(QStringList, absent);
    QFETCH(QString, spineAttributes);
    QFETCH(bool, pictureBook);
    QFETCH(QStringList, pages);
    QFETCH(int, others);
    QFETCH(int, missing);

    const PictureBookSpine read = PictureBookSpine::read(book(manifest, spine, absent, spineAttributes));
    // No row may report a problem, including the rows that are not picture books.
    QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
    QStringList paths;
    for (const PicturePage &page : read.pages)
        paths.append(page.path);
    QCOMPARE(paths, pages);
    QCOMPARE(read.otherItems, others);
    QCOMPARE(read.missingItems, missing);
    QCOMPARE(read.isPictureBook(), pictureBook);
    // rightToLeft must follow whether the spine attributes contain "rtl".
    QCOMPARE(read.rightToLeft, spineAttributes.contains(QLatin1String("rtl")));
    QVERIFY(read.fixedLayout);
}

void TestPictureBookSpine::metadataAndLinearOrder()
{
    MemoryEntries entries = book(item(QStringLiteral("a"), QStringLiteral("a.png"), Png)
                                     + item(QStringLiteral("b"), QStringLiteral("b.png"), Png)
                                     + item(QStringLiteral("c"), QStringLiteral("c.png"), Png),
                                 refs({QStringLiteral("<itemref idref=\"a\" linear=\"no\"/>"), QStringLiteral("b"),
                                       QStringLiteral("c")}));
    // A reference into the hash, so the package is edited in place before it is read.
    QByteArray &package = entries.files[QStringLiteral("OPS/book.opf")];
    package.replace("<dc:title>T</dc:title>",
                    "<dc:title>  Nami &amp; the\n Sea </dc:title><dc:title>Subtitle</dc:title>"
                    "<dc:creator>Aoi Kawa</dc:creator><dc:creator id=\"c2\">Ben Hill</dc:creator>");
    const PictureBookSpine read = PictureBookSpine::read(entries);
    // Only the first title is used, with the entity decoded, outer blanks trimmed and the inner
    // newline and spaces collapsed.
    QCOMPARE(read.title, QStringLiteral("Nami & the Sea"));
    // All creators are joined by " & ".
    QCOMPARE(read.author, QStringLiteral("Aoi Kawa & Ben Hill"));
    // A page kept out of the reading order comes last, as the toolkit puts it.
    QCOMPARE(read.pages.size(), 3);
    QCOMPARE(read.pages.last().path, QStringLiteral("OPS/a.png"));
}

void TestPictureBookSpine::outline_data()
{
    QTest::addColumn<QString>("extraManifest");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("spineAttributes");
    QTest::addColumn<QList<OutlineEntry>>("expected");

    const QString navItem = item(QStringLiteral("nav"), QStringLiteral("nav/toc.xhtml"), Xhtml, QStringLiteral("properties=\"nav\""));
    // A landmarks nav comes before the table of contents; since "Start" never appears in the
    // expected outline, only the toc nav may be read.
    const QString navHead = QStringLiteral("<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\" "
                                           "xmlns:epub=\"http://www.idpf.org/2007/ops\"><body>"
                                           "<nav epub:type=\"landmarks\"><ol><li><a href=\"../a.xhtml\">Start</a></li></ol></nav>");
    // Page numbers count spine positions from 1. a.xhtml#top is a's fallback, so it gives page 1,
    // and &nbsp; becomes a plain space. The unlinked "Part One" gives no entry, and its chapters
    // move up to its level. c%20c.svg is decoded and gives page 3.
    QTest::newRow("navigation document, nested, linking fallbacks and pictures")
        << navItem << QStringLiteral("OPS/nav/toc.xhtml")
        << navHead + QStringLiteral("<nav epub:type=\"toc\"><h1>Contents</h1><ol>"
                                    "<li><a href=\"../a.xhtml#top\">Cover&nbsp;page</a></li>"
                                    "<li><span>Part <b>One</b></span><ol>"
                                    "<li><a href=\"../b.png\">Chapter 1</a></li>"
                                    "<li><a href=\"../c%20c.svg\">Chapter 2</a></li></ol></li>"
                                    "</ol></nav></body></html>")
        << QString()
        << QList<OutlineEntry>{{QStringLiteral("Cover page"), 1, {}},
                               {QStringLiteral("Chapter 1"), 2, {}},
                               {QStringLiteral("Chapter 2"), 3, {}}};
    // The spine's toc="ncx" selects the NCX. "Inside" links b's fallback and stays nested under
    // "Front". "Elsewhere" links a file outside the spine and is dropped.
    QTest::newRow("NCX when there is no navigation document")
        << item(QStringLiteral("ncx"), QStringLiteral("toc.ncx"), QStringLiteral("application/x-dtbncx+xml"))
        << QStringLiteral("OPS/toc.ncx")
        << QStringLiteral("<?xml version=\"1.0\"?><ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">"
                          "<docTitle><text>Book</text></docTitle><navMap>"
                          "<navPoint id=\"n1\"><navLabel><text>Front</text></navLabel><content src=\"a.png\"/>"
                          "<navPoint id=\"n2\"><navLabel><text>Inside</text></navLabel><content src=\"b.xhtml\"/></navPoint>"
                          "</navPoint>"
                          "<navPoint id=\"n3\"><navLabel><text>Elsewhere</text></navLabel><content src=\"gone.xhtml\"/>"
                          "</navPoint></navMap></ncx>")
        << QStringLiteral(" toc=\"ncx\"")
        << QList<OutlineEntry>{{QStringLiteral("Front"), 1, {{QStringLiteral("Inside"), 2, {}}}}};
}

void TestPictureBookSpine::outline()
{
    QFETCH(QString, extraManifest);
    QFETCH(QString, file);
    QFETCH(QString, document);
    QFETCH(QString, spineAttributes);
    QFETCH(QList<OutlineEntry>, expected);

    // Three pages a, b and c, where a and b have XHTML fallbacks, so outline links to either form
    // reach a page.
    MemoryEntries entries = book(item(QStringLiteral("a"), QStringLiteral("a.png"), Png, QStringLiteral("fallback=\"ax\""))
                                     + item(QStringLiteral("ax"), QStringLiteral("a.xhtml"), Xhtml)
                                     + item(QStringLiteral("b"), QStringLiteral("b.png"), Png, QStringLiteral("fallback=\"bx\""))
                                     + item(QStringLiteral("bx"), QStringLiteral("b.xhtml"), Xhtml)
                                     + item(QStringLiteral("c"), QStringLiteral("c%20c.svg"), Svg) + extraManifest,
                                 refs({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}), {}, spineAttributes);
    // book() stored c's file under its escaped href, so the decoded name is added here; without it
    // c would be missing and only 2 pages would be read.
    entries.files.insert(QStringLiteral("OPS/c c.svg"), "svg");
    entries.files.insert(file, document.toUtf8());
    const PictureBookSpine read = PictureBookSpine::read(entries);
    QCOMPARE(read.pages.size(), 3);
    // The text form is compared first, so a mismatch prints readable outlines before the exact
    // comparison.
    QCOMPARE(described(read.outline), described(expected));
    QCOMPARE(read.outline, expected);
}

void TestPictureBookSpine::resolvesHrefs_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("entry");

    QTest::newRow("same folder") << "OPS/book.opf" << "p.png" << "OPS/p.png";
    // Goes up a folder, decodes %20 and drops the fragment.
    QTest::newRow("up a folder") << "OPS/Text/p.xhtml" << "../Images/p%201.png#x" << "OPS/Images/p 1.png";
    // A leading "./" is dropped when the package sits at the top of the archive.
    QTest::newRow("package at the top") << "book.opf" << "./a/b.svg" << "a/b.svg";
    // An href that climbs above the archive's root resolves to an empty name.
    QTest::newRow("leaves the archive") << "OPS/book.opf" << "../../x.png" << "";
    QTest::newRow("absolute URL") << "OPS/book.opf" << "https://example.org/x.png" << "";
    // A fragment alone names no entry and also resolves to an empty name.
    QTest::newRow("fragment only") << "OPS/nav.xhtml" << "#part1" << "";
}

void TestPictureBookSpine::resolvesHrefs()
{
    QFETCH(QString, from);
    QFETCH(QString, href);
    QFETCH(QString, entry);
    QCOMPARE(EpubHref::resolve(from, href), entry);
}

void TestPictureBookSpine::unreadableBooks()
{
    MemoryEntries noContainer;
    // Without a container the reader reports a problem and does not call the book a picture book.
    QVERIFY(!PictureBookSpine::read(noContainer).problem.isEmpty());
    QVERIFY(!PictureBookSpine::read(noContainer).isPictureBook());
    // The path form of read reports a problem for a file that does not exist.
    QVERIFY(!PictureBookSpine::read(QStringLiteral("/nonexistent/book.epub")).problem.isEmpty());
}

QTEST_GUILESS_MAIN(TestPictureBookSpine)
#include "tst_picturebookspine.moc"
