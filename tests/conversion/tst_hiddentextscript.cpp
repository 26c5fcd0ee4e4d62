/*
 * Checks reading word boxes from pdftotext's -bbox-layout XHTML and writing them as a djvused
 * script. bboxDocument writes a one-line page, parsed reads it into PdfPage values through
 * PdfWordLayout::read, and HiddenTextScript::write turns them into a script. wordsOf pulls that
 * script's words back out in order. Further slots check point-to-pixel conversion and clamping,
 * djvused quoting, page sizes read from djvused output, and the error given for malformed XML.
 */
#include "conversion/HiddenTextScript.h"
#include "conversion/PdfWordLayout.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A page as pdftotext -bbox-layout writes it: 612 x 792 points, one line whose
// words stand left to right as listed, 40 points wide each.
QByteArray bboxDocument(const QStringList &visualWords)
{
    QString line;
    // Words start at x = 72 and step 45 points, leaving 5-point gaps. For example, three words
    // span 72–112, 117–157 and 162–202.
    double x = 72.0;
    for (const QString &word : visualWords) {
        line += QStringLiteral("<word xMin=\"%1\" yMin=\"100.5\" xMax=\"%2\" yMax=\"112.25\">%3</word>\n")
                    .arg(x)
                    .arg(x + 40.0)
                    .arg(word.toHtmlEscaped());
        x += 45.0;
    }
    // An empty list gives a page with no flow at all. Otherwise the block and line end at the
    // final x, which is 5 points past the last word's right edge.
    if (!line.isEmpty())
        line = QStringLiteral("<flow><block xMin=\"72\" yMin=\"100.5\" xMax=\"%1\" yMax=\"112.25\">"
                              "<line xMin=\"72\" yMin=\"100.5\" xMax=\"%1\" yMax=\"112.25\">\n")
                   .arg(x)
            + line + QStringLiteral("</line></block></flow>");
    return QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                          "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head><title>&quot;t&quot;</title></head>\n"
                          "<body>\n<doc>\n<page width=\"612.000000\" height=\"792.000000\">\n%1</page>\n</doc>\n</body>\n</html>\n")
        .arg(line)
        .toUtf8();
}

QList<PdfPage> parsed(const QByteArray &document, QString *error = nullptr)
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    return PdfWordLayout::read(buffer, error);
}

// The words of the script's text, in the order the DjVu will hold them.
QStringList wordsOf(const QByteArray &script)
{
    // Captures the quoted text of each (word x0 y0 x1 y1 "…") entry, allowing backslash escapes
    // inside the quotes.
    static const QRegularExpression word(QStringLiteral("\\(word \\d+ \\d+ \\d+ \\d+ \"((?:[^\"\\\\]|\\\\.)*)\"\\)"));
    QStringList words;
    for (const QRegularExpressionMatch &match : word.globalMatch(QString::fromUtf8(script)))
        words.append(match.captured(1));
    return words;
}

// The script must end by saving to exactly this path, which is compared byte for byte.
const QString SavedAs = QStringLiteral("/out/book.quorvane-partial-Ab12.text.djvu");

} // namespace

// The words of a PDF page, read off as pdftotext gives them, into a djvused script
// in reading order: pdf2djvu keeps right-to-left words letter by letter as they
// stand on the page, so search and copying find nothing.
class TestHiddenTextScript : public QObject
{
    Q_OBJECT

private slots:
    void linesComeOutInReadingOrder_data()
    {
        QTest::addColumn<QStringList>("visualWords");
        // The visual words are listed left to right with right-to-left letters reversed. The
        // expected text is the line as read, with each word restored.
        QTest::addColumn<QString>("expected");
        // The visual words are pdftotext's own, taken from PDFs that ebook-convert made.
        QTest::newRow("Arabic line")
            << QStringList{u"ةميدقلا"_s, u"ةنيدملا"_s, u"يف"_s, u"ةنجللا"_s, u"ءاضعأ"_s, u"لكشتو"_s, u"عمتجتس"_s}
            << u"ستجتمع وتشكل أعضاء اللجنة في المدينة القديمة"_s;
        // Brackets come mirrored and punctuation sits on the wrong end of its word. Runs of digits
        // and Latin keep their own left-to-right order inside the right-to-left line.
        QTest::newRow("Hebrew line with brackets, a number and a version")
            << QStringList{u".םויה"_s, u"Python"_s, u"3"_s, u"לש"_s, u"15"_s, u"דומעב"_s, u")שדח("_s,
                           u"רפסה"_s, u",םלוע"_s, u"םולש"_s}
            << u"שלום עולם, הספר (חדש) בעמוד 15 של Python 3 היום."_s;
        QTest::newRow("mixed Arabic, digits and Latin")
            << QStringList{u".ةبتكملا"_s, u"يف"_s, u"ديدجلا"_s, u"Python"_s, u"باتك"_s, u"بلاطلا"_s, u"أرق"_s,
                           u"2021"_s, u"ماع"_s, u"يف"_s}
            << u"في عام 2021 قرأ الطالب كتاب Python الجديد في المكتبة."_s;
        QTest::newRow("Arabic with vowel marks and a decimal number")
            << QStringList{u".موي"_s, u"3.14"_s, u"يف"_s, u"بَتَكَ"_s} << u"كَتَبَ في 3.14 يوم."_s;
        // In a left-to-right line only the right-to-left word is reversed; the line's order stays.
        QTest::newRow("Hebrew word in an English line")
            << QStringList{u"The"_s, u"word"_s, u"םולש"_s, u"means"_s, u"peace."_s}
            << u"The word שלום means peace."_s;
        QTest::newRow("left-to-right line") << QStringList{u"It"_s, u"was"_s, u"1984."_s} << u"It was 1984."_s;
        // The U+202B/U+202C embedding marks and U+200F are dropped. A word made of a mark alone
        // disappears entirely.
        QTest::newRow("direction marks are no text")
            << QStringList{u"\u202bمويلا\u202c"_s, u"\u200f"_s} << u"اليوم"_s;
        QTest::newRow("empty page") << QStringList() << QString();
    }
    void linesComeOutInReadingOrder()
    {
        QFETCH(QStringList, visualWords);
        QFETCH(QString, expected);
        QString error;
        const QList<PdfPage> pages = parsed(bboxDocument(visualWords), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(pages.size(), 1);

        // One pixel size per page: 2550 × 3300 is a 612 × 792 point page at 300 dpi.
        const QByteArray script = HiddenTextScript::write(pages, {QSize(2550, 3300)}, SavedAs);
        QCOMPARE(wordsOf(script).join(QLatin1Char(' ')), expected);
        // select 1 picks the first page before its text is replaced.
        QVERIFY(script.startsWith("select 1\n"));
        // A page without words keeps no text of the first reading either.
        QCOMPARE(script.contains("\nremove-txt\n"), expected.isEmpty());
        // The save path is quoted, and the command ends the script with a newline.
        QVERIFY(script.endsWith(QByteArray("save-bundled \"" + SavedAs.toUtf8() + "\"\n")));
    }

    void boxesGoFromPointsToThePagesPixels()
    {
        // 300 dpi: 612 x 792 points are 2550 x 3300 pixels, and y counts from the bottom.
        PdfPage page{QSizeF(612, 792), {PdfLine{QRectF(QPointF(72, 72), QPointF(144, 90)),
                                                 {PdfWord{QRectF(QPointF(72, 72), QPointF(144, 90)), u"שלום"_s}}}}};
        const QByteArray script = HiddenTextScript::write({page}, {QSize(2550, 3300)}, SavedAs);
        // At 300/72 pixels per point, x from 72 to 144 becomes 300 to 600. y from 72 to 90,
        // counted from the top, becomes 3300 − 375 = 2925 to 3300 − 300 = 3000, counted from the
        // bottom.
        QVERIFY2(script.contains("set-txt\n(page 0 0 2550 3300\n (line 300 2925 600 3000\n  (word 300 2925 600 3000 "),
                 script.constData());
        // A line holding only "." ends the text that set-txt reads.
        QVERIFY(script.contains("\n.\n"));

        // A box that leaves the page stays on it.
        page.lines.first().words.first().box = QRectF(QPointF(-5, 780), QPointF(700, 800));
        // x from −5 to 700 clamps to 0 to 2550. y from 780 to 800 maps to 50 down to about −33
        // from the bottom, and clamps to 0 to 50.
        QVERIFY(HiddenTextScript::write({page}, {QSize(2550, 3300)}, SavedAs).contains("(word 0 0 2550 50 "));
    }

    void textIsQuotedForDjvused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("quoted");
        QTest::newRow("plain") << u"abc"_s << QByteArray("\"abc\"");
        QTest::newRow("quote and backslash") << u"say \"hi\"\\"_s << QByteArray("\"say \\\"hi\\\"\\\\\"");
        // Control characters become a backslash and three octal digits, so a tab (9) is \011.
        QTest::newRow("control character") << u"a\tb"_s << QByteArray("\"a\\011b\"");
        // Non-ASCII text is not escaped; its UTF-8 bytes go in as they are.
        QTest::newRow("Hebrew stays as UTF-8") << u"שלום"_s << QByteArray("\"") + u"שלום"_s.toUtf8() + "\"";
    }
    void textIsQuotedForDjvused()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, quoted);
        QCOMPARE(HiddenTextScript::quotedText(text), quoted);
    }

    void pageSizesComeFromDjvused_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<QSize>>("sizes");
        // Extra fields such as rotation are ignored; only width and height are taken.
        QTest::newRow("two pages") << QStringList{u"width=2550 height=3300"_s, u"width=1275 height=1650 rotation=90"_s}
                                   << QList<QSize>{QSize(2550, 3300), QSize(1275, 1650)};
        // A single line not in that form empties the whole list, not just that page's entry.
        QTest::newRow("something else said") << QStringList{u"width=2550 height=3300"_s, u"*** error"_s}
                                             << QList<QSize>();
        QTest::newRow("nothing") << QStringList() << QList<QSize>();
    }
    void pageSizesComeFromDjvused()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<QSize>, sizes);
        QCOMPARE(HiddenTextScript::pageSizesOf(lines), sizes);
    }

    void brokenWordsAreAnError()
    {
        QString error;
        // The <word> element is closed by </line>, which the XML reader rejects. The result is
        // then empty and error is filled.
        QVERIFY(parsed("<doc><page width=\"612\" height=\"792\"><line><word>a</line></doc>", &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHiddenTextScript)
#include "tst_hiddentextscript.moc"
