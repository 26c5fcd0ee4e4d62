/*
 * Checks that the main window has no untranslated text in German, French, Spanish or Russian. The
 * window is built once in English and once after the window and engine catalogs are installed for
 * the language. Each time, every readable string is gathered under a key made of the control's
 * name and the kind of text. A text counts as untranslated when the translated window shows the
 * same string under the same key, unless it needs no translation or the row lists it as the same
 * word in that language. cleanup removes the installed translators so that each row starts again
 * in English.
 */
#include "app/WindowRig.h"
#include "common/Translations.h"
#include "support/InstalledTranslators.h"
#include "filelist/InputListView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMap>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

namespace {

// Every text of the window a person reads or hears, under a name that stays the same
// in every language: the control's object name and what the text is.
QMap<QString, QString> textsOf(QWidget *window)
{
    // Only properties whose value is a non-empty QString are kept; a widget without the property
    // gives an invalid QVariant and is skipped.
    static const char *const Properties[] = {"windowTitle", "text", "title", "placeholderText", "toolTip",
                                             "statusTip", "whatsThis", "accessibleName", "accessibleDescription"};
    QMap<QString, QString> texts;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        // Unnamed widgets are keyed by class name; when two share a key, QMap::insert keeps the
        // later text.
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        for (const char *property : Properties) {
            const QVariant value = widget->property(property);
            if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
                texts.insert(name + QLatin1Char('.') + QLatin1String(property), value.toString());
        }
        // Combo items and header columns are keyed by position, so both windows must keep the same
        // order.
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            for (int item = 0; item < combo->count(); ++item)
                texts.insert(name + QStringLiteral(".item%1").arg(item), combo->itemText(item));
        if (auto *list = qobject_cast<InputListView *>(widget))
            for (int column = 0; column < list->columnCount(); ++column)
                texts.insert(name + QStringLiteral(".header%1").arg(column), list->headerItem()->text(column));
        for (QAction *action : widget->actions())
            if (!action->text().isEmpty())
                texts.insert(name + QStringLiteral(".action.") + action->text(), action->text());
    }
    return texts;
}

// Texts that are the same in every language: names, numbers, paths.
bool needsNoTranslation(const QString &text)
{
    // A word is two or more letters in any script; text without one, such as "300" or "-", needs
    // no translation.
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    static const QStringList Names = {QStringLiteral("Quorvane"), QStringLiteral("DjVu"), QStringLiteral("PDF"),
                                      QStringLiteral("EPUB")};
    // Names match only as the whole text; paths are taken by their leading slash.
    return !word.match(text).hasMatch() || Names.contains(text) || text.startsWith(QLatin1Char('/'));
}

QMap<QString, QString> windowTexts(WindowRig &rig)
{
    MainWindow &window = rig.load();
    window.show();
    return textsOf(&window);
}

} // namespace

class WindowTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each row, so the English window of the next row is built without translators.
    void cleanup() { removeInstalledTranslators(); }

    void everyTextOfTheWindowIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        // The same word in both languages, where that is the right translation.
        QTest::addColumn<QStringList>("sameAsEnglish");
        QTest::newRow("German") << QStringLiteral("de") << QStringList({QStringLiteral("Status")});
        QTest::newRow("French") << QStringLiteral("fr") << QStringList();
        QTest::newRow("Spanish") << QStringLiteral("es") << QStringList();
        QTest::newRow("Russian") << QStringLiteral("ru") << QStringList();
    }

    void everyTextOfTheWindowIsTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, sameAsEnglish);

        WindowRig englishRig;
        const QMap<QString, QString> english = windowTexts(englishRig);
        // More than ten texts, so a window that failed to load cannot pass by having nothing to
        // compare.
        QVERIFY(english.size() > 10);

        // The test expects install to report both catalogs as installed for the language.
        QCOMPARE(Translations::install(*qApp, {QStringLiteral("window"), QStringLiteral("engine")}, QLocale(language)),
                 QStringList({QStringLiteral("window"), QStringLiteral("engine")}));
        // A fresh rig after install, so the window is built while the translators are in place.
        WindowRig translatedRig;
        const QMap<QString, QString> translated = windowTexts(translatedRig);

        QStringList untranslated;
        for (auto text = english.cbegin(); text != english.cend(); ++text) {
            if (needsNoTranslation(text.value()) || sameAsEnglish.contains(text.value()))
                continue;
            // A key missing from the translated window gives an empty string, which differs from
            // the English text and so is not reported.
            const QString shown = translated.value(text.key());
            if (shown == text.value())
                untranslated << text.key() + QStringLiteral(": \"") + text.value() + QLatin1Char('"');
        }
        // Every untranslated text is listed in one failure message, one per line.
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(WindowTranslationsTest)
#include "tst_windowtranslations.moc"
