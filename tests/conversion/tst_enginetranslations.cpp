#include "common/Translations.h"
#include "support/InstalledTranslators.h"
#include "conversion/BatchProgress.h"
#include "conversion/ConversionSummary.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// The engine's texts in each language: a translated summary and progress line
// still carry the file names and reasons they are given. (That every text is
// translated with its placeholders is tst_translations' part.)
class TestEngineTranslations : public QObject
{
    Q_OBJECT

private slots:
    void installedTextsKeepWhatTheyAreGiven_data();
    void installedTextsKeepWhatTheyAreGiven();

private:
    static void addLanguages();
};

void TestEngineTranslations::addLanguages()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "fr", "es", "ru"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestEngineTranslations::installedTextsKeepWhatTheyAreGiven_data()
{
    addLanguages();
}

void TestEngineTranslations::installedTextsKeepWhatTheyAreGiven()
{
    QFETCH(QString, language);
    ConversionSummary summary;
    summary.setEntryCount(3);
    summary.addConverted();
    summary.setStopped(true);
    summary.addFailure(QStringLiteral("a%1.epub"), QStringLiteral("reason %2"));
    const QString english = summary.message();
    const QString englishProgress = BatchProgress::text({QStringLiteral("b.epub")}, 1.0, 2.0, 600000);

    QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("engine")}, QLocale(language)),
             QStringList{QStringLiteral("engine")});
    const QString translated = summary.message();
    const QString translatedProgress = BatchProgress::text({QStringLiteral("b.epub")}, 1.0, 2.0, 600000);
    removeInstalledTranslators();

    QVERIFY2(translated != english, qPrintable(translated));
    // Names and reasons pass through untouched, placeholders in them included.
    QVERIFY2(translated.contains(QStringLiteral("a%1.epub")) && translated.contains(QStringLiteral("reason %2")),
             qPrintable(translated));
    QVERIFY2(translatedProgress != englishProgress && translatedProgress.contains(QStringLiteral("b.epub"))
                 && translatedProgress.contains(QStringLiteral("10")),
             qPrintable(translatedProgress));
    QCOMPARE(summary.message(), english);
}

QTEST_GUILESS_MAIN(TestEngineTranslations)
#include "tst_enginetranslations.moc"
