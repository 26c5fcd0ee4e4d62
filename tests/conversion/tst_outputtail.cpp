/*
 * Checks that OutputTail, fed a program's output in pieces, returns the last line that is not
 * blank, trimmed and decoded as UTF-8 across piece boundaries. It also checks that a single very
 * long line is cut to at most 2000 characters.
 */
#include "conversion/OutputTail.h"

#include <QtTest>

class TestOutputTail : public QObject
{
    Q_OBJECT

private slots:
    void lastLine_data();
    void lastLine();
    void longLineIsCut();
};

void TestOutputTail::lastLine_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing") << QList<QByteArray>{} << QString();
    QTest::newRow("one line") << QList<QByteArray>{"Cannot read from /x/a.epub\n"} << QStringLiteral("Cannot read from /x/a.epub");
    QTest::newRow("blank lines after the last words")
        << QList<QByteArray>{"first\nlast words\n\n   \n"} << QStringLiteral("last words");
    QTest::newRow("unfinished last line counts") << QList<QByteArray>{"one\ntwo"} << QStringLiteral("two");
    // The line is only complete once the second piece arrives, so the pieces must be joined before
    // lines are split.
    QTest::newRow("line split over pieces") << QList<QByteArray>{"Unable to lo", "ad document\n"}
                                            << QStringLiteral("Unable to load document");
    // A carriage return ends a line just as a newline does, so of two progress updates only the
    // last one counts.
    QTest::newRow("carriage returns end progress lines")
        << QList<QByteArray>{"10% step\r20% step\r\n"} << QStringLiteral("20% step");
    // One letter's two UTF-8 bytes arrive in different pieces, so the first byte must be held
    // until the second comes.
    QTest::newRow("UTF-8 split inside a letter")
        << QList<QByteArray>{QByteArray("Fehler: \xc3"), QByteArray("\xa4rger\n")} << QStringLiteral("Fehler: ärger");
    QTest::newRow("surrounding blanks trimmed") << QList<QByteArray>{"  spaced out \t\n"} << QStringLiteral("spaced out");
}

void TestOutputTail::lastLine()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QString, expected);
    OutputTail tail;
    for (const QByteArray &piece : pieces)
        tail.append(piece);
    QCOMPARE(tail.lastLine(), expected);
}

void TestOutputTail::longLineIsCut()
{
    OutputTail tail;
    // 100000 characters on one line; the result must be cut but not empty.
    tail.append(QByteArray(100000, 'x') + "\n");
    const QString line = tail.lastLine();
    QVERIFY(!line.isEmpty());
    QVERIFY(line.size() <= 2000);
}

QTEST_GUILESS_MAIN(TestOutputTail)
#include "tst_outputtail.moc"
