/*
 * Checks the translation files and the choice of language at run time. One data-driven test parses
 * each component's .ts file for each language straight from the source tree. It lists every
 * message that is unfinished or empty, has different .arg() placeholders, or differs in its
 * trailing newline. Another test checks which components Translations::install loads for a given
 * locale, and a third runs the convert command to check that English listed first in LANGUAGE is
 * honoured. cleanup runs after each row.
 */
#include "common/Translations.h"
#include "support/InstalledTranslators.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Every component must have a file for every language here, and each pair becomes one data row, 12
// in all.
const QStringList Languages = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                               QStringLiteral("ru")};
const QStringList Components = {QStringLiteral("window"), QStringLiteral("engine"), QStringLiteral("convert")};

QString translationsFolder()
{
    // The translations folder is found two levels above the folder named by
    // QUORVANE_TEST_SOURCE_DIR.
    return qEnvironmentVariable("QUORVANE_TEST_SOURCE_DIR") + QStringLiteral("/../../translations");
}

// "%1", "%L2": what .arg() fills in, in order of number, each as often as it stands.
QStringList placeholders(const QString &text)
{
    // Matches %1 to %99, with or without L; a number cannot start with 0, so %0 is never counted.
    static const QRegularExpression marker(QStringLiteral("%L?([1-9][0-9]?)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found << match.captured(1);
    // Sorting lets a translation reorder its markers but keeps repeats, so "%1 %1" and "%1" still
    // differ.
    found.sort();
    return found;
}

// One message of a .ts file: the context name it belongs to, its source text, its translation, and
// whether that translation is marked unfinished.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

// Walks the start elements in document order: a <name> sets the context for the messages after it,
// each <message> opens a new entry, and the <source> and <translation> that follow fill in the
// last entry. An unreadable file gives an empty list and leaves language unchanged.
QList<Message> readMessages(const QString &path, QString *language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        // readNextStartElement returns false on reaching an end tag, and the loop just reads on,
        // so nesting depth does not matter.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"TS") {
            *language = xml.attributes().value(QLatin1StringView("language")).toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // The guards on source and translation below keep any element that comes before the
            // first <message> from touching an empty list.
            messages.append({context, {}, {}, false});
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            const QStringView type = xml.attributes().value(QLatin1StringView("type"));
            messages.last().unfinished = type == u"unfinished";
            // Messages marked vanished or obsolete are dropped here, so they are not required to
            // have a translation.
            if (type == u"vanished" || type == u"obsolete")
                messages.removeLast();
            else
                messages.last().translation = xml.readElementText();
        }
    }
    return messages;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { removeInstalledTranslators(); }

    void everyTextIsTranslatedWithItsPlaceholders_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("language");
        for (const QString &component : Components)
            for (const QString &language : Languages)
                QTest::addRow("%s %s", qPrintable(component), qPrintable(language)) << component << language;
    }

    void everyTextIsTranslatedWithItsPlaceholders()
    {
        QFETCH(QString, component);
        QFETCH(QString, language);
        const QString path = QDir::cleanPath(
            translationsFolder() + QStringLiteral("/quorvane_%1_%2.ts").arg(component, language));
        QString declared;
        const QList<Message> messages = readMessages(path, &declared);
        QVERIFY2(!messages.isEmpty(), qPrintable(path));
        // The language attribute on the TS root must match the language in the file name.
        QCOMPARE(declared, language);

        QStringList faults;
        for (const Message &message : messages) {
            const QString where = message.context + QStringLiteral(": \"") + message.source + QLatin1Char('"');
            // The checks run in order and only the first fault of each message is listed, so an
            // untranslated text is not also checked for placeholders.
            if (message.unfinished || message.translation.trimmed().isEmpty())
                faults << QStringLiteral("not translated: ") + where;
            else if (placeholders(message.translation) != placeholders(message.source))
                faults << QStringLiteral("placeholders differ: ") + where + QStringLiteral(" -> \"") +
                              message.translation + QLatin1Char('"');
            else if (message.source.endsWith(QLatin1Char('\n')) != message.translation.endsWith(QLatin1Char('\n')))
                faults << QStringLiteral("line end differs: ") + where;
        }
        // All faults of a file are reported together instead of stopping at the first one.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void firstLanguageWeHaveWins_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("installed");
        // A supported language installs both requested components, in the order asked; English, a
        // missing language and the C locale install none.
        const QStringList all = {QStringLiteral("window"), QStringLiteral("engine")};
        QTest::newRow("German") << QStringLiteral("de_DE") << all;
        // Regional variants such as de_AT, fr_CA and es_MX must still load the files of their base
        // language.
        QTest::newRow("Austrian German") << QStringLiteral("de_AT") << all;
        QTest::newRow("Canadian French") << QStringLiteral("fr_CA") << all;
        QTest::newRow("Spanish of Mexico") << QStringLiteral("es_MX") << all;
        QTest::newRow("Russian") << QStringLiteral("ru_RU") << all;
        QTest::newRow("English: the texts as written") << QStringLiteral("en_GB") << QStringList();
        QTest::newRow("a language we lack") << QStringLiteral("ja_JP") << QStringList();
        QTest::newRow("the C locale") << QStringLiteral("C") << QStringList();
    }

    void firstLanguageWeHaveWins()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, installed);
        QCOMPARE(Translations::install(*qApp, {QStringLiteral("window"), QStringLiteral("engine")}, QLocale(locale)),
                 installed);
        // When something was installed, at least one QTranslator must be a child of the
        // application.
        if (!installed.isEmpty())
            QVERIFY(!qApp->findChildren<QTranslator *>().isEmpty());
    }

    // A user who lists English before German (LANGUAGE=en:de) reads English, not the
    // German that a plain search through the list would find next.
    void englishBeforeAnotherLanguageKeepsEnglish()
    {
        // Only LANGUAGE chooses the language here: LANG is set to a plain C locale, and LC_ALL and
        // LC_MESSAGES are removed so they take no part.
        const auto help = [](const QString &languages) {
            QProcess program;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("LANGUAGE"), languages);
            environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
            environment.remove(QStringLiteral("LC_ALL"));
            environment.remove(QStringLiteral("LC_MESSAGES"));
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral(QUORVANE_CONVERT), {QStringLiteral("--help")});
            program.waitForFinished(30000);
            return QString::fromUtf8(program.readAllStandardOutput());
        };
        // en:de must give the same text as en alone, while de:en must differ, which shows that
        // German exists and would otherwise have been picked.
        const QString english = help(QStringLiteral("en:de"));
        QVERIFY2(english.startsWith(QStringLiteral("Usage:")), qPrintable(english));
        QCOMPARE(help(QStringLiteral("en")), english);
        QVERIFY2(help(QStringLiteral("de:en")) != english, "German was not shown for LANGUAGE=de:en");
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
