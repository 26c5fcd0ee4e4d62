#include "conversion/EpubFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// quorvane-convert as built, with the real runtime archive beside it and the real
// converters, on two small books; each result is checked with djvudump.
class TestConvertEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void twoBooks();
};

void TestConvertEndToEnd::twoBooks()
{
    const QString command = QStringLiteral(QUORVANE_CONVERT_PATH);
    if (!QFileInfo::exists(QFileInfo(command).absolutePath() + QStringLiteral("/calibre-runtime.zip")))
        QSKIP("no runtime archive beside the command: configure with -DQUORVANE_BUILD_RUNTIME_ARCHIVE=ON");
    if (QStandardPaths::findExecutable(QStringLiteral("djvudump")).isEmpty())
        QSKIP("djvudump is not installed (package djvulibre-bin)");

    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    const QString books = tree.path() + QStringLiteral("/books");
    const QString out = tree.path() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    QVERIFY(QDir().mkpath(books));
    QVERIFY(EpubFixture::write(books + QStringLiteral("/first.epub"), QStringLiteral("First"),
                               {QStringLiteral("The first book has one short chapter.")}));
    QVERIFY(EpubFixture::write(books + QStringLiteral("/second.epub"), QStringLiteral("Second"),
                               {QStringLiteral("The second book."), QStringLiteral("It has two paragraphs.")}));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TEMP"), tree.path());
    process.setProcessEnvironment(environment);
    process.start(command, {QStringLiteral("--json"), QStringLiteral("-o"), out, books});
    QVERIFY(process.waitForFinished(800000));
    const QByteArray json = process.readAllStandardOutput();
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());

    const QJsonArray records = QJsonDocument::fromJson(json).object().value(QLatin1String("books")).toArray();
    QCOMPARE(records.size(), 2);
    for (const QJsonValue &record : records) {
        QCOMPARE(record[QLatin1String("status")].toString(), QStringLiteral("converted"));
        QVERIFY(record[QLatin1String("pages")].toInt() >= 1);
    }
    for (const QString &name : {QStringLiteral("first.djvu"), QStringLiteral("second.djvu")}) {
        QProcess dump;
        dump.start(QStringLiteral("djvudump"), {out + QLatin1Char('/') + name});
        QVERIFY(dump.waitForFinished(60000));
        const QByteArray structure = dump.readAllStandardOutput();
        QVERIFY2(dump.exitCode() == 0 && (structure.contains("FORM:DJVU") || structure.contains("FORM:DJVM")),
                 structure.constData());
    }
    // Only the results: no intermediate PDF, no in-progress file.
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("first.djvu"), QStringLiteral("second.djvu")}));
}

QTEST_GUILESS_MAIN(TestConvertEndToEnd)
#include "tst_convertendtoend.moc"
