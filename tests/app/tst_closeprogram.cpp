#include "conversion/EpubFixture.h"
#include "support/TestTree.h"

#include <QDir>

#include <csignal>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QtTest>

// Closing the main window ends the program; during a conversion run it asks first
// and stops the run cleanly, as SIGTERM does without asking.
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
    QTest::addColumn<bool>("converterEnds");
    const QString question = QStringLiteral("question: Stop converting? Books already converted are kept.");
    QTest::newRow("idle window") << "idle" << QStringList{QStringLiteral("closing"), QStringLiteral("returned")} << false;
    // Stopped cleanly: no end message, the converter ended with its helpers, then the program.
    QTest::newRow("during a run, stopping") << "run-yes"
                                            << QStringList{QStringLiteral("closing"), question, QStringLiteral("returned")}
                                            << false;
    // The run goes on to its end and says so; the window closes afterwards.
    QTest::newRow("during a run, going on")
        << "run-no" << QStringList{QStringLiteral("closing"), question, QStringLiteral("message: Done."), QStringLiteral("returned")}
        << true;
    QTest::newRow("SIGTERM during a run") << "term" << QStringList{QStringLiteral("terminating"), QStringLiteral("returned")}
                                          << false;
}

void TestCloseProgram::closing()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, expectedLines);
    QFETCH(bool, converterEnds);
    TestTree tree;
    tree.makeFolder(QStringLiteral("books"));
    QVERIFY(EpubFixture::write(tree.path(QStringLiteral("books/tale.epub")), QStringLiteral("Tale"), {QStringLiteral("Once.")}));
    tree.makeFolder(QStringLiteral("out"));
    tree.makeFolder(QStringLiteral("program"));
    const QString temp = tree.makeFolder(QStringLiteral("temp"));
    const QString finished = tree.path(QStringLiteral("converter-finished"));
    const QString helper = tree.path(QStringLiteral("helper.pid"));
    const QString converter = tree.writeFile(
        QStringLiteral("runtime/ebook-convert"),
        "#!/bin/sh\nsleep 30 & echo $! > '" + helper.toUtf8() + "'\nsleep 3\nprintf PDF > \"$2\"\nprintf done > '"
            + finished.toUtf8() + "'\n");
    QFile::setPermissions(converter, QFile::permissions(converter) | QFileDevice::ExeOwner);
    const QString second = tree.writeFile(QStringLiteral("program/pdf2djvu/pdf2djvu"), "#!/bin/sh\nprintf DJVU > \"$3\"\n");
    QFile::setPermissions(second, QFile::permissions(second) | QFileDevice::ExeOwner);

    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TEMP"), temp);
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(QUORVANE_CLOSE_PROBE), {mode, tree.root()});
    QVERIFY(probe.waitForStarted());
    // Generous: a probe that does not end on closing runs into this bound.
    QVERIFY2(probe.waitForFinished(60000), "closing the window did not end the program");
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines, expectedLines);

    QCOMPARE(QFile::exists(finished), converterEnds);
    if (mode != QLatin1String("idle")) {
        // Nothing of the run is left: no helper process, no run folder, no partial file.
        QFile pidFile(helper);
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        const qint64 pid = pidFile.readAll().trimmed().toLongLong();
        if (!converterEnds)
            QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(pid), 0) != 0, 10000);
        else
            ::kill(pid_t(pid), SIGKILL);
        const QString privateFolder = temp + QStringLiteral("/quorvane-") + QString::number(::geteuid());
        QCOMPARE(QDir(privateFolder).entryList({QStringLiteral("run-*")}, QDir::Dirs), QStringList());
        for (const QString &name : QDir(tree.path(QStringLiteral("out"))).entryList(QDir::Files))
            QVERIFY2(!name.contains(QStringLiteral("quorvane-partial")), qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(TestCloseProgram)
#include "tst_closeprogram.moc"
