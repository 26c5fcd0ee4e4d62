/*
 * Checks that TextProgressBar paints text that is too wide cut in the middle to fit its width,
 * while text() still returns the whole string it was given.
 */
#include "app/TextProgressBar.h"

#include <QtTest>

class TestTextProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void longTextIsCutInTheMiddle_data();
    void longTextIsCutInTheMiddle();
};

void TestTextProgressBar::longTextIsCutInTheMiddle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    // Rows that need cutting are far wider than the 520-pixel bar; the third has no spaces for a
    // break between words.
    QTest::newRow("short text whole") << "Processing: book.epub, Please wait.. 12" << false;
    QTest::newRow("long book name")
        << "Processing: " + QString(120, QLatin1Char('w')) + ".epub, Please wait.. 37" << true;
    QTest::newRow("long name without spaces")
        << "Converting 2 books: " + QString(60, QLatin1Char('a')) + ".epub, " + QString(60, QLatin1Char('b'))
               + ".epub, about 3 min left"
        << true;
}

void TestTextProgressBar::longTextIsCutInTheMiddle()
{
    QFETCH(QString, text);
    QFETCH(bool, cut);
    TextProgressBar bar;
    // The width every row is measured against.
    bar.resize(520, 27);
    bar.setText(text);

    // The text the program set stays what it reads back; only the painting is cut.
    QCOMPARE(bar.text(), text);
    const QString shown = bar.shownText();
    // Whatever is painted must fit the bar's width in its own font.
    QVERIFY2(bar.fontMetrics().horizontalAdvance(shown) <= bar.width(), qPrintable(shown));
    QCOMPARE(shown != text, cut);
    if (cut) {
        // A middle cut keeps the first and last ten characters, so the start and the count or time
        // left stay readable.
        const QString head = text.left(10);
        const QString tail = text.right(10);
        QVERIFY2(shown.startsWith(head) && shown.endsWith(tail), qPrintable(shown));
    }
}

QTEST_MAIN(TestTextProgressBar)
#include "tst_textprogressbar.moc"
