/*
 * Checks when a book is treated as right-to-left. The language tag alone is judged through
 * isRightToLeftLanguage, and whole EPUB files built by EpubFixture are judged by
 * RightToLeftBook::of, which weighs both the package language and the chapter text. Files that are
 * not books must give false rather than fail.
 */
#include "conversion/EpubFixture.h"
#include "conversion/RightToLeftBook.h"
#include "support/TestTree.h"

#include <QTest>

// Which books get their hidden text made anew: those whose package names a
// right-to-left language or whose chapters hold right-to-left letters. Every
// other book is converted exactly as before, with no extra program.
class TestRightToLeftBook : public QObject
{
    Q_OBJECT

private slots:
    // Tags are trimmed, read without regard to case, and may use an underscore for the hyphen. A
    // script subtag decides over the language, so Punjabi in Arabic script counts and Azerbaijani
    // in Latin script does not. 'arn' shows that only the whole language part counts, never a
    // matching prefix.
    void languages_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Arabic") << QStringLiteral("ar") << true;
        QTest::newRow("Hebrew with region") << QStringLiteral("he-IL") << true;
        QTest::newRow("Persian, underscore, spaces") << QStringLiteral(" fa_IR ") << true;
        QTest::newRow("Urdu, upper case") << QStringLiteral("UR") << true;
        QTest::newRow("three-letter code") << QStringLiteral("heb") << true;
        QTest::newRow("Punjabi in Arabic script") << QStringLiteral("pa-Arab") << true;
        QTest::newRow("Azerbaijani in Latin script") << QStringLiteral("az-Latn") << false;
        QTest::newRow("English") << QStringLiteral("en-US") << false;
        QTest::newRow("a language that only starts like Arabic") << QStringLiteral("arn") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void languages()
    {
        QFETCH(QString, tag);
        QFETCH(bool, rightToLeft);
        QCOMPARE(RightToLeftBook::isRightToLeftLanguage(tag), rightToLeft);
    }

    // Either sign is enough: a right-to-left package language with only Latin text, or a
    // left-to-right language with right-to-left letters in a paragraph. The Russian row shows that
    // non-Latin letters alone do not count.
    void books_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("paragraph");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Arabic book") << QStringLiteral("ar") << QStringLiteral("في المدينة القديمة") << true;
        QTest::newRow("said to be Arabic, Latin letters only") << QStringLiteral("ar") << QStringLiteral("Salam") << true;
        QTest::newRow("said to be English, a Hebrew quotation") << QStringLiteral("en")
                                                               << QStringLiteral("He wrote שלום on the door.") << true;
        QTest::newRow("English book") << QStringLiteral("en") << QStringLiteral("It was a bright cold day.") << false;
        QTest::newRow("Russian book") << QStringLiteral("ru") << QStringLiteral("Был холодный день.") << false;
    }
    void books()
    {
        QFETCH(QString, language);
        QFETCH(QString, paragraph);
        QFETCH(bool, rightToLeft);
        TestTree tree;
        const QString book = tree.path(QStringLiteral("book.epub"));
        // The fixture writes a book holding just this paragraph, with the given language in its
        // package.
        QVERIFY(EpubFixture::write(book, QStringLiteral("Title"), {paragraph}, language));
        QCOMPARE(RightToLeftBook::of(book), rightToLeft);
    }

    void whatIsNoBookIsNotRightToLeft()
    {
        TestTree tree;
        // Neither a file that is no zip archive nor a path that does not exist may throw; both
        // simply answer false.
        QVERIFY(!RightToLeftBook::of(tree.writeFile(QStringLiteral("a.epub"), "no zip archive")));
        QVERIFY(!RightToLeftBook::of(tree.path(QStringLiteral("missing.epub"))));
    }
};

QTEST_GUILESS_MAIN(TestRightToLeftBook)
#include "tst_righttoleftbook.moc"
