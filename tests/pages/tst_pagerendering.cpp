/*
 * Tests the page pipeline: PageEncoder's choice of bitonal, grey or colour, PageRenderer's pixel
 * size for SVG pages, its drawing of PNG and SVG bytes onto white, its resolution of the pictures
 * an SVG page links within a book, and the text DjvusedScript produces. For the linked-picture
 * test, MemoryEntries answers contains and read from a hash of entry names to bytes.
 */
#include "conversion/BookEntries.h"
#include "pages/DjvusedScript.h"
#include "pages/PageEncoder.h"
#include "pages/PageRenderer.h"
#include "pages/PictureBookFixture.h"

#include <QPainter>
#include <QtTest>

namespace {

class MemoryEntries : public BookEntries
{
public:
    QHash<QString, QByteArray> files;

    bool contains(const QString &name) const override { return files.contains(name); }
    // The qint64 argument is ignored, so an entry is always returned whole; an absent name gives
    // nullopt.
    std::optional<QByteArray> read(const QString &name, qint64) const override
    {
        return files.contains(name) ? std::optional<QByteArray>(files.value(name)) : std::nullopt;
    }
};

} // namespace

class TestPageRendering : public QObject
{
    Q_OBJECT

private slots:
    void encoderKind_data();
    void encoderKind();
    void svgSize_data();
    void svgSize();
    void drawsOnWhite();
    void unreadablePage();
    void svgDrawsPicturesOfTheBook();
    void script_data();
    void script();
};

void TestPageRendering::encoderKind_data()
{
    QTest::addColumn<QImage>("page");
    QTest::addColumn<int>("kind");

    // Each image builds on the one before: lineArt adds a black square to white, grey and colour
    // each add one pixel to lineArt, and greyFormat is grey in an 8-bit grey format.
    QImage white(40, 30, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage lineArt = white;
    // The temporary painter is destroyed at the end of this statement, so the square is painted
    // before lineArt is copied.
    QPainter(&lineArt).fillRect(5, 5, 10, 10, Qt::black);
    QImage grey = lineArt;
    grey.setPixel(20, 20, qRgb(128, 128, 128));
    QImage colour = lineArt;
    colour.setPixel(20, 20, qRgb(200, 10, 10));
    QImage greyFormat = grey.convertToFormat(QImage::Format_Grayscale8);

    // A single pixel outside black and white moves a page from bitonal to grey or colour.
    QTest::newRow("white page") << white << int(PageEncoder::Kind::Bitonal);
    QTest::newRow("black on white") << lineArt << int(PageEncoder::Kind::Bitonal);
    QTest::newRow("one grey pixel") << grey << int(PageEncoder::Kind::Grey);
    QTest::newRow("grey image") << greyFormat << int(PageEncoder::Kind::Grey);
    QTest::newRow("one coloured pixel") << colour << int(PageEncoder::Kind::Colour);
}

void TestPageRendering::encoderKind()
{
    QFETCH(QImage, page);
    QFETCH(int, kind);
    QCOMPARE(int(PageEncoder::kindOf(page)), kind);
}

void TestPageRendering::svgSize_data()
{
    QTest::addColumn<QSizeF>("viewBox");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("pixels");

    // 600x800 at 300 dpi is 600*300/96 = 1875 by 800*300/96 = 2500. A 0.1 unit side gives about
    // 0.31 and still yields one pixel. A width of 100000 is held to 32767, and the height shrinks
    // by the same factor, from 100 to 32.
    QTest::newRow("96 dpi is one pixel a unit") << QSizeF(600, 800) << 96 << QSize(600, 800);
    QTest::newRow("300 dpi") << QSizeF(600, 800) << 300 << QSize(1875, 2500);
    QTest::newRow("tiny") << QSizeF(0.1, 0.1) << 300 << QSize(1, 1);
    QTest::newRow("too wide for DjVu") << QSizeF(100000, 100) << 96 << QSize(32767, 32);
    // Both sides shrink by the same factor, so the page stays square.
    QTest::newRow("too many pixels") << QSizeF(20000, 20000) << 96 << QSize(10954, 10954);
}

void TestPageRendering::svgSize()
{
    QFETCH(QSizeF, viewBox);
    QFETCH(int, dpi);
    QFETCH(QSize, pixels);
    QCOMPARE(PageRenderer::svgPixels(viewBox, dpi), pixels);
}

void TestPageRendering::drawsOnWhite()
{
    // A transparent picture becomes white, not black: DjVu pages have no alpha.
    QImage transparent(20, 10, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    transparent.setPixel(3, 3, qRgba(255, 0, 0, 255));
    PicturePage png{QStringLiteral("p.png"), QStringLiteral("image/png"), {}};
    // The PNG keeps its 20x10 size at 300 dpi. A transparent pixel reads back as white, and the
    // opaque red one stays red.
    const PageRenderer::Result image = PageRenderer::render(PictureBookFixture::encoded(transparent, "PNG"), png, 300);
    QVERIFY2(!image.image.isNull(), qPrintable(image.problem));
    QCOMPARE(image.image.size(), QSize(20, 10));
    QCOMPARE(image.image.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(image.image.pixel(3, 3), qRgb(255, 0, 0));

    // An SVG without a background, at its view box times 300/96.
    PicturePage svg{QStringLiteral("p.svg"), QStringLiteral("image/svg+xml"), {}};
    const PageRenderer::Result drawn = PageRenderer::render(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10cm\" viewBox=\"0 0 96 48\">"
        "<rect x=\"48\" y=\"0\" width=\"48\" height=\"48\" fill=\"#0000ff\"/></svg>",
        svg, 300);
    QVERIFY2(!drawn.image.isNull(), qPrintable(drawn.problem));
    // The 96x48 view box times 300/96 gives 300x150, even though width says 10cm. The blue
    // rectangle covers the right half, so x 290 is blue and x 10 is white.
    QCOMPARE(drawn.image.size(), QSize(300, 150));
    QCOMPARE(drawn.image.pixel(10, 75), qRgb(255, 255, 255));
    QCOMPARE(drawn.image.pixel(290, 75), qRgb(0, 0, 255));
}

void TestPageRendering::unreadablePage()
{
    PicturePage png{QStringLiteral("p.png"), QStringLiteral("image/png"), {}};
    // Bytes that are not a picture yield a null image together with a non-empty problem text; a
    // truncated SVG also yields a null image.
    QVERIFY(PageRenderer::render("not a picture", png, 300).image.isNull());
    QVERIFY(!PageRenderer::render("not a picture", png, 300).problem.isEmpty());
    PicturePage svg{QStringLiteral("p.svg"), QStringLiteral("image/svg+xml"), {}};
    QVERIFY(PageRenderer::render("<svg", svg, 300).image.isNull());
}

void TestPageRendering::svgDrawsPicturesOfTheBook()
{
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(Qt::green);
    MemoryEntries book;
    // The entry name has a real space, while the SVG's href writes it as %20, relative to OPS/svg.
    book.files.insert(QStringLiteral("OPS/img/p 1.png"), PictureBookFixture::encoded(green, "PNG"));
    book.files.insert(QStringLiteral("OPS/svg/page.svg"),
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "viewBox=\"0 0 96 96\"><image width=\"96\" height=\"96\" xlink:href=\"../img/p%201.png\"/>"
                      "<image href=\"https://example.org/elsewhere.png\"/></svg>");
    // Only the relative link resolves to a book entry; the https image is not listed. entry holds
    // the decoded, resolved name, and href holds the text as written.
    const QList<PageRenderer::SvgPicture> pictures =
        PageRenderer::svgPictures(book.files.value(QStringLiteral("OPS/svg/page.svg")), QStringLiteral("OPS/svg/page.svg"));
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first().entry, QStringLiteral("OPS/img/p 1.png"));
    QCOMPARE(pictures.first().href, QStringLiteral("../img/p%201.png"));

    QTemporaryDir scratch;
    const PicturePage page{QStringLiteral("OPS/svg/page.svg"), QStringLiteral("image/svg+xml"), {}};
    const PageRenderer::Result drawn = PageRenderer::render(book, page, 96, scratch.filePath(QStringLiteral("book")));
    QVERIFY2(!drawn.image.isNull(), qPrintable(drawn.problem));
    QCOMPARE(drawn.image.pixel(48, 48), qRgb(0, 255, 0));
    // The scratch path named book must not exist once the render has returned.
    QVERIFY(!QFileInfo::exists(scratch.filePath(QStringLiteral("book"))));

    // A picture the book lacks fails the page instead of leaving it blank.
    book.files.remove(QStringLiteral("OPS/img/p 1.png"));
    // The same render without the picture returns no image and names the missing entry in its
    // problem text.
    const PageRenderer::Result missing = PageRenderer::render(book, page, 96, scratch.filePath(QStringLiteral("book")));
    QVERIFY(missing.image.isNull());
    QCOMPARE(missing.problem, QStringLiteral("its picture OPS/img/p 1.png is missing from the book"));
}

void TestPageRendering::script_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QList<OutlineEntry>>("outline");
    QTest::addColumn<QString>("expected");

    // With nothing to set, the script is empty rather than a bare header.
    QTest::newRow("nothing to set") << QString() << QString() << QList<OutlineEntry>() << QString();
    // Author comes before Title. Quotes and backslashes are escaped with a backslash, the tab
    // becomes \011, and the CJK characters pass through unchanged.
    QTest::newRow("quotes, backslashes, control characters and other scripts")
        << QStringLiteral("Say \"hi\" \\ 漫画\tnow") << QStringLiteral("Ann") << QList<OutlineEntry>()
        << QStringLiteral("set-meta\nAuthor \"Ann\"\nTitle \"Say \\\"hi\\\" \\\\ 漫画\\011now\"\n.\n");
    // Each entry becomes a parenthesised name and "#page" pair, with children nested inside their
    // parent and indented one more space.
    QTest::newRow("nested outline")
        << QString() << QString()
        << QList<OutlineEntry>{{QStringLiteral("One"), 1, {{QStringLiteral("Inner"), 2, {}}}}, {QStringLiteral("Two"), 3, {}}}
        << QStringLiteral("set-outline\n(bookmarks\n (\"One\" \"#1\"\n  (\"Inner\" \"#2\"))\n (\"Two\" \"#3\"))\n.\n");
}

void TestPageRendering::script()
{
    QFETCH(QString, title);
    QFETCH(QString, author);
    QFETCH(QList<OutlineEntry>, outline);
    QFETCH(QString, expected);
    QCOMPARE(DjvusedScript::of(title, author, outline), expected);
}

QTEST_MAIN(TestPageRendering)
#include "tst_pagerendering.moc"
