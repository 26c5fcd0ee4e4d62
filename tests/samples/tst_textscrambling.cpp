/*
 * Tests the scrambling used for the sample snapshot. Scrambling adds each key code to the code at
 * the same place, starting over at the key's first code when it runs out. It takes away 255 when
 * the sum passes 255, so results stay within 1 to 255 and never reach 0; unscrambling undoes this.
 * The text versions scramble the text's UTF-8 bytes and hold each result byte as one Latin-1
 * character. Texts over the length limit, or a non-empty text with an empty key, throw Failure,
 * and both directions let queued events run.
 */
#include "app/samples/TextScrambling.h"
#include "common/Failure.h"

#include <QtTest>

class TestTextScrambling : public QObject
{
    Q_OBJECT

private slots:
    void shiftsEachCodeByTheKey_data();
    void shiftsEachCodeByTheKey();
    void everyCodeComesBack_data();
    void everyCodeComesBack();
    void textsComeBack_data();
    void textsComeBack();
    void lengthLimit_data();
    void lengthLimit();
    void emptyKeyFailsUnlessTextIsEmpty();
    void yieldsToTheEventLoopWhileWorking();
};

// Builds a byte array from integer codes, so rows can give codes above 127 directly.
static QByteArray bytes(std::initializer_list<int> codes)
{
    QByteArray result;
    for (int code : codes)
        result.append(static_cast<char>(code));
    return result;
}

void TestTextScrambling::shiftsEachCodeByTheKey_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("scrambled");

    // 200 + 100 = 300, which is above 255, so 300 - 255 = 45.
    QTest::newRow("code 200 under key 100 gives 45") << bytes({200}) << bytes({100}) << bytes({45});
    QTest::newRow("exactly 255 does not wrap") << bytes({155}) << bytes({100}) << bytes({255});
    // 156 + 100 = 256; taking away 255 gives 1, never 0.
    QTest::newRow("wrap takes away 255, not 256") << bytes({156}) << bytes({100}) << bytes({1});
    // 255 + 255 = 510, and 510 - 255 = 255.
    QTest::newRow("largest codes") << bytes({255}) << bytes({255}) << bytes({255});
    QTest::newRow("smallest codes") << bytes({1}) << bytes({1}) << bytes({2});
    // '~' is 126 and the key codes 97 and 98 cycle: 223, 224, then 97 again for 223.
    QTest::newRow("key restarts at its first code") << QByteArray("~~~") << QByteArray("ab") << bytes({223, 224, 223});
    // Only the key's first code is used: 65 + 112 = 177.
    QTest::newRow("key longer than text") << QByteArray("A") << QByteArray("pinecard") << bytes({177});
    QTest::newRow("empty text") << QByteArray() << QByteArray("pinecard") << QByteArray();
}

void TestTextScrambling::shiftsEachCodeByTheKey()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, scrambled);

    QCOMPARE(scrambleBytes(plain, key), scrambled);
    // The way back must give the plain bytes.
    QCOMPARE(unscrambleBytes(scrambled, key), plain);
}

void TestTextScrambling::everyCodeComesBack_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("snapshot key") << QByteArray("pinecard");
    QTest::newRow("extreme key codes") << bytes({1, 255, 128, 254});
}

void TestTextScrambling::everyCodeComesBack()
{
    QFETCH(QByteArray, key);
    QByteArray every;
    for (int code = 1; code <= 255; ++code)
        every.append(static_cast<char>(code));

    const QByteArray scrambled = scrambleBytes(every, key);
    QCOMPARE(scrambled.size(), every.size());
    // A wrapped sum of 256 to 510 lands on 1 to 255, so code 0 cannot appear.
    QVERIFY2(!scrambled.contains('\0'), "scrambling must never produce the code 0");
    QCOMPARE(unscrambleBytes(scrambled, key), every);
}

void TestTextScrambling::textsComeBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("scrambled"); // null when only the way back is checked

    QTest::newRow("empty") << QString() << QString();
    // 'a' 97 + 'p' 112 = 209, 'b' 98 + 'i' 105 = 203, 'c' 99 + 'n' 110 = 209.
    QTest::newRow("ascii") << QStringLiteral("abc") << QStringLiteral(u"\u00D1\u00CB\u00D1");
    QTest::newRow("paths joined by bars")
        << QStringLiteral("/opt/quorvane/Samples/a b.epub|/opt/quorvane/Samples/c.epub") << QString();
    QTest::newRow("program folder with Cyrillic letters")
        << QStringLiteral(u"/home/юля/Программы/Quorvane/Samples/Книга.epub") << QString();
    QTest::newRow("Greek, accents, CJK and a character outside the basic plane")
        << QStringLiteral(u"/srv/Βιβλία/café/書籍/\U0001F4DA.epub") << QString();
}

void TestTextScrambling::textsComeBack()
{
    QFETCH(QString, text);
    QFETCH(QString, scrambled);

    const QString key = QStringLiteral("pinecard");
    const QString result = scrambleText(text, key);
    // Checked only where the row gives an expected result.
    if (!scrambled.isNull())
        QCOMPARE(result, scrambled);
    // One stored character per UTF-8 byte, so each Cyrillic letter takes two.
    QCOMPARE(result.size(), text.toUtf8().size());
    for (const QChar c : result)
        QVERIFY2(c.unicode() >= 1 && c.unicode() <= 255, "the stored form must be Latin-1 without code 0");
    QCOMPARE(unscrambleText(result, key), text);
}

void TestTextScrambling::lengthLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("overflows");

    // 32,767 bytes is the longest text that still scrambles.
    QTest::newRow("32,767 bytes") << QString(32767, QLatin1Char('x')) << false;
    QTest::newRow("32,768 bytes") << QString(32768, QLatin1Char('x')) << true;
    // The limit counts UTF-8 bytes: 16,384 Cyrillic letters are 32,768 bytes.
    QTest::newRow("16,384 two-byte letters") << QString(16384, QChar(0x0436)) << true;
}

void TestTextScrambling::lengthLimit()
{
    QFETCH(QString, text);
    QFETCH(bool, overflows);
    const QString key = snapshotKey();

    if (!overflows) {
        QCOMPARE(unscrambleText(scrambleText(text, key), key), text);
        return;
    }
    try {
        scrambleText(text, key);
        QFAIL("scrambling a text over the limit must fail");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number(), int(Failure::Overflow));
        QCOMPARE(failure.description(), QStringLiteral("Overflow"));
    }
    // A stored text over the limit is refused on the way back too.
    const QString stored = QString::fromLatin1(text.toUtf8());
    QVERIFY_THROWS_EXCEPTION(Failure, unscrambleText(stored, key));
}

void TestTextScrambling::emptyKeyFailsUnlessTextIsEmpty()
{
    QCOMPARE(scrambleText(QString(), QString()), QString());
    QVERIFY_THROWS_EXCEPTION(Failure, scrambleText(QStringLiteral("a"), QString()));
    QVERIFY_THROWS_EXCEPTION(Failure, unscrambleText(QStringLiteral("a"), QString()));
}

void TestTextScrambling::yieldsToTheEventLoopWhileWorking()
{
    // The window must stay responsive while a long list is scrambled.
    int handled = 0;
    // The queued call runs only if scrambleText handles pending events before it returns.
    QMetaObject::invokeMethod(this, [&handled] { ++handled; }, Qt::QueuedConnection);
    scrambleText(QStringLiteral("abc"), snapshotKey());
    QCOMPARE(handled, 1);

    QMetaObject::invokeMethod(this, [&handled] { ++handled; }, Qt::QueuedConnection);
    // The same must hold for unscrambleText.
    unscrambleText(QStringLiteral("abc"), snapshotKey());
    QCOMPARE(handled, 2);
}

QTEST_GUILESS_MAIN(TestTextScrambling)
#include "tst_textscrambling.moc"
