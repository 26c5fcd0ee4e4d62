/*
 * Table-driven check of makeApplicationTitle: a multi-word name loses its last word even when it
 * is short, a single word is kept whole even at 50 characters, and an empty name stays empty.
 * applicationTitle must give the same fixed title in every row.
 */
#include "common/ApplicationTitle.h"

#include <QtTest>

class TestApplicationTitle : public QObject
{
    Q_OBJECT

private slots:
    void title_data();
    void title();
};

void TestApplicationTitle::title_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one word is kept whole") << "Quorvane" << "Quorvane";
    QTest::newRow("short name still loses its last word") << "Quorvane Converter" << "Quorvane";
    // The name is 45 characters long; dropping "Theta" leaves 39, which is within the limit of 40
    // that the row names.
    QTest::newRow("cut until at most 40")
        << "Alpha Beta Gamma Delta Epsilon Zeta Eta Theta" << "Alpha Beta Gamma Delta Epsilon Zeta Eta";
    QTest::newRow("long single word") << QString(50, QLatin1Char('x')) << QString(50, QLatin1Char('x'));
    QTest::newRow("empty") << "" << "";
}

void TestApplicationTitle::title()
{
    QFETCH(QString, productName);
    QFETCH(QString, expected);
    QCOMPARE(makeApplicationTitle(productName), expected);
    QCOMPARE(applicationTitle(), QStringLiteral("Quorvane"));
}

QTEST_GUILESS_MAIN(TestApplicationTitle)
#include "tst_applicationtitle.moc"
