#include "TestTree.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

// Closing the main window ends the program, also in the middle of a conversion run.
class TestCloseProgram : public QObject
{
    Q_OBJECT

private slots:
    void closing_data();
    void closing();
};

void TestCloseProgram::closing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("expectedLines");
    QTest::newRow("idle window") << "idle" << QStringList{QStringLiteral("closing"), QStringLiteral("returned")};
    // The run goes no further: no "Done.", and the event loop never gets control back.
    QTest::newRow("during a run") << "run" << QStringList{QStringLiteral("closing")};
}

void TestCloseProgram::closing()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, expectedLines);
    TestTree tree;
    tree.writeFile(QStringLiteral("books/tale.epub"), "EPUB");
    tree.makeFolder(QStringLiteral("out"));
    tree.makeFolder(QStringLiteral("program"));
    const QString finished = tree.path(QStringLiteral("converter-finished"));
    const QString converter = tree.writeFile(
        QStringLiteral("runtime/ebook-convert"),
        "#!/bin/sh\nsleep 2\nprintf done > '" + finished.toUtf8() + "'\n");
    QFile::setPermissions(converter, QFile::permissions(converter) | QFileDevice::ExeOwner);

    QProcess probe;
    probe.start(QStringLiteral(QUORVANE_CLOSE_PROBE), {mode, tree.root()});
    QVERIFY(probe.waitForStarted());
    // Generous: a probe that does not end on closing runs into this bound.
    QVERIFY2(probe.waitForFinished(60000), "closing the window did not end the program");
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines, expectedLines);

    if (mode == QLatin1String("run")) {
        // The converter that was running goes on by itself.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(finished), 30000);
    }
}

QTEST_GUILESS_MAIN(TestCloseProgram)
#include "tst_closeprogram.moc"
