/*
 * Converts generated Arabic and Hebrew EPUBs with the installed ebook-convert and the pdf2djvu
 * built beside the program. It then compares how many frequent words the PDF's text and the DjVu's
 * hidden text hold. A script wraps the first converter and copies its PDF, so pdftotext reads the
 * PDF and djvutxt reads the DjVu from the same run. paragraphsOf builds the book and frequentWords
 * picks the words to look for. wordsOf and found then count the hits. The test needs the
 * pdftotext, djvutxt and djvudump tools to be runnable.
 */
#include "common/StepTrap.h"
#include "conversion/BookConversion.h"
#include "conversion/BookPlan.h"
#include "conversion/ConverterLauncher.h"
#include "conversion/EpubFixture.h"
#include "conversion/RunFolder.h"
#include "conversion/StandInConverter.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// Common words of each language, some with digits and Latin words beside them.
const QStringList Arabic = QStringLiteral(
    "كتاب مدينة بيت شمس قمر بحر جبل طريق مدرسة معلم طالب صديق عائلة وقت يوم ليلة صباح مساء ماء خبز شجرة حديقة "
    "سماء نجمة رسالة قلم باب نافذة سوق عمل سفر قصة تاريخ علم فكرة حياة عالم أرض نهر مطر ريح طفل رجل امرأة قلب "
    "صوت كلمة جميل كبير صغير جديد قديم سعيد بعيد قريب كتب قرأ ذهب جاء رأى سمع فتح وجد في من إلى على مع هذا")
                                .split(QLatin1Char(' '));
const QStringList Hebrew = QStringLiteral(
    "ספר עיר בית שמש ירח ים הר דרך מורה תלמיד חבר משפחה זמן יום לילה בוקר ערב מים לחם עץ גן שמים כוכב מכתב עט "
    "דלת חלון שוק עבודה נסיעה סיפור היסטוריה מדע רעיון חיים עולם ארץ נהר גשם רוח ילד איש אישה לב קול מילה יפה "
    "גדול קטן חדש ישן שמח רחוק קרוב כתב קרא הלך בא ראה שמע פתח מצא של עם על אל זה היום")
                                .split(QLatin1Char(' '));

// Paragraphs of sentences drawn from the words in a fixed order: a few pages of
// many distinct words, each word used often; now and then a year or a Latin name.
QStringList paragraphsOf(const QStringList &words)
{
    QStringList paragraphs;
    int n = 0;
    for (int p = 0; p < 30; ++p) {
        QStringList sentences;
        for (int s = 0; s < 4; ++s) {
            QStringList sentence;
            // Stepping through the list by 37, offset by 11 per paragraph, scatters the words so
            // each appears many times beside different neighbours. 30 paragraphs × 4 sentences × 9
            // words use 1080 word slots.
            for (int w = 0; w < 9; ++w)
                sentence.append(words.at((n++ * 37 + p * 11) % words.size()));
            // A year goes into sentences where p + s is a multiple of 5, and "Python" where it is
            // a multiple of 7. For example, p = 0, s = 0 gets both: the year 1900 at position 3,
            // then "Python" at position 5.
            if ((p + s) % 5 == 0)
                sentence.insert(3, QString::number(1900 + p * 3 + s));
            if ((p + s) % 7 == 0)
                sentence.insert(5, QStringLiteral("Python"));
            sentences.append(sentence.join(QLatin1Char(' ')) + QLatin1Char('.'));
        }
        paragraphs.append(sentences.join(QLatin1Char(' ')));
    }
    return paragraphs;
}

QString output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout or a non-zero exit gives an empty string, which finds no words, so the counts
    // below fail.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The whole words of a text, letters and marks only, in the form a search compares.
QSet<QString> wordsOf(const QString &text)
{
    static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}\\p{M}\\p{N}]+"));
    // NFKC folds compatibility and presentation forms into the ordinary characters the EPUB was
    // written with, so equal words compare equal.
    const QStringList words = text.normalized(QString::NormalizationForm_KC).split(notLetters, Qt::SkipEmptyParts);
    return QSet<QString>(words.begin(), words.end());
}

// The words used at least three times in the book.
QStringList frequentWords(const QStringList &paragraphs)
{
    static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}\\p{M}\\p{N}]+"));
    QMap<QString, int> counts;
    for (const QString &paragraph : paragraphs) {
        for (const QString &word : paragraph.split(notLetters, Qt::SkipEmptyParts))
            ++counts[word];
    }
    QStringList frequent;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() >= 3)
            frequent.append(it.key());
    }
    return frequent;
}

int found(const QStringList &words, const QSet<QString> &in)
{
    // Counts how many of the words occur anywhere in the set; word order is not checked here.
    return int(std::count_if(words.begin(), words.end(), [&](const QString &word) { return in.contains(word); }));
}

} // namespace

// Right-to-left books through both real converters: the DjVu's hidden text holds
// the book's words in reading order, as searches and screen readers need them.
class TestHiddenTextEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void theDjvuHoldsTheWordsInReadingOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::newRow("Arabic") << QStringLiteral("ar") << paragraphsOf(Arabic);
        QTest::newRow("Hebrew") << QStringLiteral("he") << paragraphsOf(Hebrew);
    }
    void theDjvuHoldsTheWordsInReadingOrder()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, paragraphs);
        // The build's program folder comes from this environment variable.
        const QString programFolder = qEnvironmentVariable("QUORVANE_PROGRAM_DIR");
        QVERIFY2(QFileInfo(programFolder + QStringLiteral("/pdf2djvu/pdf2djvu")).isExecutable(),
                 "the build puts pdf2djvu beside the program");
        QVERIFY2(QFileInfo(ConverterLauncher::installedConverter()).isExecutable(), "calibre's ebook-convert is installed");

        TestTree tree;
        QDir().mkpath(tree.path(QStringLiteral("books")));
        // The file name mixes both scripts, so the planner and both converters must cope with a
        // non-Latin path.
        const QString book = tree.path(QStringLiteral("books/كتاب ספר.epub"));
        // The book's title is the first three words of its first paragraph.
        QVERIFY(EpubFixture::write(book, paragraphs.first().section(QLatin1Char(' '), 0, 2), paragraphs, language));
        auto runFolder = RunFolder::create(tree.makeFolder(QStringLiteral("private")));
        BookPlanner planner(runFolder->id(), tree.path(QStringLiteral("private")), tree.root());
        const BookPlan plan = planner.plan(book, tree.makeFolder(QStringLiteral("out")));
        QVERIFY2(plan.convertible(), qPrintable(plan.refusal));

        // The first converter as the run starts it, keeping a copy of its PDF to compare with.
        const QString keptPdf = tree.path(QStringLiteral("kept.pdf"));
        ConverterSetup setup;
        // The script runs ConverterLauncher's launcher with the same arguments and copies its
        // output ($2) to kept.pdf only if that run succeeds. calls.log is the third argument to
        // StandInConverter::write.
        setup.firstConverter = StandInConverter::write(
            tree.path(QStringLiteral("bin/ebook-convert")),
            StandInConverter::quoted(ConverterLauncher::write(tree.path(QStringLiteral("runtime"))))
                + QStringLiteral(" \"$@\" && cp \"$2\" ") + StandInConverter::quoted(keptPdf),
            tree.path(QStringLiteral("calls.log")));
        setup.secondConverter = programFolder + QStringLiteral("/pdf2djvu/pdf2djvu");
        setup.workFolder = runFolder->path();
        ScriptedPrompts prompts;
        StepTrap trap(prompts, QStringLiteral("test"));
        BookConversion conversion(plan, setup, trap, 1);
        QSignalSpy finished(&conversion, &BookConversion::finished);
        conversion.start();
        QVERIFY(finished.wait(300000));
        QVERIFY2(conversion.state() == BookConversion::State::Done, qPrintable(conversion.reason()));
        QCOMPARE(conversion.warning(), QString());
        QVERIFY2(conversion.pages() >= 3, "a book of a few pages");
        // Only the final DjVu may remain in the output folder, with no partial or temporary files
        // beside it.
        QCOMPARE(QDir(tree.path(QStringLiteral("out"))).entryList(QDir::Files), QStringList{QFileInfo(plan.djvu).fileName()});

        const QStringList frequent = frequentWords(paragraphs);
        // At least 50 frequent words make the 90% threshold below meaningful.
        QVERIFY(frequent.size() >= 50);
        const int inPdf = found(frequent, wordsOf(output(QStringLiteral("pdftotext"), {keptPdf, QStringLiteral("-")})));
        const QString djvuText = output(QStringLiteral("djvutxt"), {plan.djvu});
        const int inDjvu = found(frequent, wordsOf(djvuText));
        qInfo("%s: %d frequent words, %d in the PDF's text, %d in the DjVu's", qPrintable(language),
              int(frequent.size()), inPdf, inDjvu);
        // The DjVu must hold at least as many frequent words as the PDF's text layer does.
        QVERIFY2(inDjvu >= inPdf, qPrintable(QStringLiteral("%1 < %2").arg(inDjvu).arg(inPdf)));
        // Integer division sets the floor: for example, 60 frequent words require 54 in the DjVu.
        QVERIFY(inDjvu >= frequent.size() * 9 / 10);
        // A phrase reads in order, as a search for it needs.
        const QString phrase = paragraphs.at(1).section(QLatin1Char(' '), 0, 2);
        // simplified collapses the line breaks djvutxt puts between lines, so a phrase that spans
        // two lines still matches. The phrase is the first three words of the second paragraph.
        QVERIFY2(djvuText.simplified().contains(phrase), qPrintable(phrase));
        // The pages are still pdf2djvu's: each has its image and its text.
        const QString structure = output(QStringLiteral("djvudump"), {plan.djvu});
        // Every page must have one DJVU form and one TXTz text chunk; the count relies on each
        // marker appearing once per page.
        QCOMPARE(structure.count(QStringLiteral("FORM:DJVU ")), conversion.pages());
        QCOMPARE(structure.count(QStringLiteral("TXTz")), conversion.pages());
    }
};

QTEST_GUILESS_MAIN(TestHiddenTextEndToEnd)
#include "tst_hiddentextendtoend.moc"
