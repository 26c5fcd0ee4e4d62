#include "common/Translations.h"
#include "conversion/BatchProgress.h"
#include "conversion/ConversionSummary.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// The engine's texts in each language: every text translated, with the same
// placeholders as its English source, and a translated summary that still
// carries the file names and reasons it is given.
class TestEngineTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslatedWithItsPlaceholders_data();
    void everyTextIsTranslatedWithItsPlaceholders();
    void installedTextsKeepWhatTheyAreGiven_data();
    void installedTextsKeepWhatTheyAreGiven();

private:
    static void addLanguages();
};

namespace {

QSet<QString> placeholdersOf(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// Removes what install() put in, so that each row starts from English.
void removeTranslators()
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

void TestEngineTranslations::addLanguages()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "fr", "es", "ru"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestEngineTranslations::everyTextIsTranslatedWithItsPlaceholders_data()
{
    addLanguages();
}

void TestEngineTranslations::everyTextIsTranslatedWithItsPlaceholders()
{
    QFETCH(QString, language);
    QFile file(QStringLiteral(QUORVANE_TRANSLATIONS_DIR "/quorvane_engine_") + language + QStringLiteral(".ts"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));

    QXmlStreamReader xml(&file);
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString translation = xml.readElementText();
            QVERIFY2(!unfinished && !translation.isEmpty(), qPrintable(QStringLiteral("untranslated: ") + source));
            QVERIFY2(placeholdersOf(translation) == placeholdersOf(source),
                     qPrintable(source + QStringLiteral(" -> ") + translation));
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 0);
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
    removeTranslators();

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
