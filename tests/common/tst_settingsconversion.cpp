/*
 * Checks the text conversions of SettingsStore. toBoolean accepts True or False in the cases
 * shown, and it also accepts integers, where any non-zero number is true. It throws Failure for
 * other words and for empty text. readSetting returns defaults as text, and a stored empty string
 * takes precedence over the default.
 */
#include "common/Failure.h"
#include "common/SettingsStore.h"
#include "support/MemorySettingsStore.h"

#include <QtTest>


class TestSettingsConversion : public QObject
{
    Q_OBJECT

private slots:
    void toBoolean_data();
    void toBoolean();
    void defaultsBecomeText();
};

void TestSettingsConversion::toBoolean_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("expected");
    QTest::newRow("True") << "True" << true << true;
    QTest::newRow("False") << "False" << true << false;
    QTest::newRow("lower case") << "true" << true << true;
    QTest::newRow("one") << "1" << true << true;
    QTest::newRow("zero") << "0" << true << false;
    // -1 counts as true, so truth means any non-zero integer, not just 1.
    QTest::newRow("minus one") << "-1" << true << true;
    QTest::newRow("word") << "maybe" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestSettingsConversion::toBoolean()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(bool, expected);
    if (!valid) {
        QVERIFY_THROWS_EXCEPTION(Failure, SettingsStore::toBoolean(text));
        return;
    }
    QCOMPARE(SettingsStore::toBoolean(text), expected);
}

void TestSettingsConversion::defaultsBecomeText()
{
    MemorySettingsStore store;
    QCOMPARE(store.readSetting(QStringLiteral("Option1"), 1), QStringLiteral("1"));
    // A bool default comes back capitalised, as "False", which is a form toBoolean accepts.
    QCOMPARE(store.readSetting(QStringLiteral("Snapshot"), false), QStringLiteral("False"));
    QCOMPARE(store.readSetting(QStringLiteral("Extension"), "epub"), QStringLiteral("epub"));
    store.writeSetting(QStringLiteral("Text1"), QString());
    QCOMPARE(store.readSetting(QStringLiteral("Text1"), "default"), QString());
}

QTEST_GUILESS_MAIN(TestSettingsConversion)
#include "tst_settingsconversion.moc"
