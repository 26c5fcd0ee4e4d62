#include "cli/CommandRig.h"
#include "conversion/EpubFixture.h"
#include "conversion/StandInConverter.h"
#include "support/TestTree.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <memory>

// quorvane-convert --watch as a service runs it, against stand-in converters: each
// book converted once per state of its file, books still being written waited
// for, the inbox gone and back, failures not retried, and the end by signal.
class TestWatchCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void convertsEachBookOncePerState();
    void stopBySignal_data();
    void stopBySignal();

private:
    void makeRig(const QString &firstStage);
    QByteArray epub(const QString &title) const;
    // How often the first converter was started for the book of that name.
    int conversions(const QString &name) const;
    QString said() const;

    std::unique_ptr<TestTree> m_tree;
    std::unique_ptr<CommandRig> m_rig;
    std::unique_ptr<QProcess> m_watch;
    TestTree m_marks;
    QByteArray m_out;
    QByteArray m_err;
};

void TestWatchCommand::makeRig(const QString &firstStage)
{
    m_rig.reset();
    m_tree = std::make_unique<TestTree>();
    m_rig = std::make_unique<CommandRig>(*m_tree, firstStage, StandInConverter::writesDjvu());
    m_tree->makeFolder(QStringLiteral("inbox/sub"));
    m_tree->makeFolder(QStringLiteral("out"));
}

void TestWatchCommand::init()
{
    makeRig(StandInConverter::writesPdf());
    m_watch = std::make_unique<QProcess>();
    m_out.clear();
    m_err.clear();
    connect(m_watch.get(), &QProcess::readyReadStandardOutput, this, [this] { m_out += m_watch->readAllStandardOutput(); });
    connect(m_watch.get(), &QProcess::readyReadStandardError, this, [this] { m_err += m_watch->readAllStandardError(); });
}

void TestWatchCommand::cleanup()
{
    if (m_watch->state() != QProcess::NotRunning) {
        m_watch->kill();
        m_watch->waitForFinished();
    }
    m_watch.reset();
    m_rig.reset();
    m_tree.reset();
}

QByteArray TestWatchCommand::epub(const QString &title) const
{
    const QString path = m_tree->path(QStringLiteral("staging-") + title + QStringLiteral(".epub"));
    if (!EpubFixture::write(path, title, {QStringLiteral("A page of ") + title}))
        qFatal("cannot write a book");
    return TestTree::readFile(path);
}

int TestWatchCommand::conversions(const QString &name) const
{
    int count = 0;
    for (const StandInConverter::Call &call : StandInConverter::calls(m_rig->log())) {
        if (call.program.endsWith(QLatin1String("/ebook-convert")) && call.arguments.value(0).endsWith(QLatin1Char('/') + name))
            ++count;
    }
    return count;
}

QString TestWatchCommand::said() const
{
    return QString::fromLocal8Bit(m_out + "\n--- standard error:\n" + m_err);
}

void TestWatchCommand::convertsEachBookOncePerState()
{
    m_tree->writeFile(QStringLiteral("inbox/first.epub"), epub(QStringLiteral("first")));
    m_tree->writeFile(QStringLiteral("inbox/sub/done.epub"), epub(QStringLiteral("done")));
    m_tree->writeFile(QStringLiteral("out/done.djvu"), "OLD");
    m_rig->start(*m_watch, {"--watch", "../inbox", "-o", "../out"});

    // A book there before without a result is converted; one with a result is left alone.
    QTRY_VERIFY2_WITH_TIMEOUT(TestTree::readFile(m_tree->path(QStringLiteral("out/first.djvu"))) == "DJVU",
                              qPrintable(said()), 20000);

    // A book copied in slowly, in pieces over two seconds, is taken once, whole.
    const QByteArray slow = epub(QStringLiteral("slow"));
    QFile growing(m_tree->path(QStringLiteral("inbox/slow.epub")));
    QVERIFY(growing.open(QIODevice::WriteOnly));
    const qsizetype piece = slow.size() / 5 + 1;
    for (qsizetype at = 0; at < slow.size(); at += piece) {
        growing.write(slow.mid(at, piece));
        growing.flush();
        QTest::qWait(450);
    }
    growing.close();
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(m_tree->path(QStringLiteral("out/slow.djvu"))), qPrintable(said()),
                              20000);

    // A replaced book is converted again (written beside, then renamed over it, as
    // copying tools do).
    m_tree->writeFile(QStringLiteral("inbox/first.epub.part"), epub(QStringLiteral("second edition")));
    QVERIFY(::rename(QFile::encodeName(m_tree->path(QStringLiteral("inbox/first.epub.part"))).constData(),
                     QFile::encodeName(m_tree->path(QStringLiteral("inbox/first.epub"))).constData())
            == 0);
    QTRY_VERIFY2_WITH_TIMEOUT(conversions(QStringLiteral("first.epub")) == 2, qPrintable(said()), 20000);

    // The inbox removed, then made again: books put there afterwards are converted.
    QVERIFY(QDir(m_tree->path(QStringLiteral("inbox"))).removeRecursively());
    QTest::qWait(1500);
    m_tree->makeFolder(QStringLiteral("inbox"));
    m_tree->writeFile(QStringLiteral("inbox/after.epub"), epub(QStringLiteral("after")));
    // A ZIP that is no book fails once and is not tried again while it stays as it is.
    m_tree->writeFile(QStringLiteral("inbox/notes.epub"), TestTree::readFile(m_rig->programFolder() + QStringLiteral("/calibre-runtime.zip")));
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(m_tree->path(QStringLiteral("out/after.djvu"))), qPrintable(said()),
                              20000);
    QTRY_VERIFY2_WITH_TIMEOUT(m_err.contains("failed: "), qPrintable(said()), 20000);
    // Long enough for a periodic rescan and several looks at waiting books.
    QTest::qWait(6500);

    QCOMPARE(conversions(QStringLiteral("first.epub")), 2);
    QCOMPARE(conversions(QStringLiteral("slow.epub")), 1);
    QCOMPARE(conversions(QStringLiteral("after.epub")), 1);
    QCOMPARE(conversions(QStringLiteral("done.epub")), 0);
    QCOMPARE(TestTree::readFile(m_tree->path(QStringLiteral("out/done.djvu"))), QByteArray("OLD"));
    QCOMPARE(m_err.count("failed: "), 1);
    QVERIFY2(m_err.contains("notes.epub: not an e-book"), qPrintable(said()));
    QCOMPARE(m_watch->state(), QProcess::Running);
}

void TestWatchCommand::stopBySignal_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("whileConverting");
    QTest::newRow("SIGTERM while waiting") << int(SIGTERM) << false;
    QTest::newRow("SIGTERM while converting") << int(SIGTERM) << true;
    QTest::newRow("Ctrl-C while converting") << int(SIGINT) << true;
}

void TestWatchCommand::stopBySignal()
{
    QFETCH(int, signalNumber);
    QFETCH(bool, whileConverting);
    QString started;
    if (whileConverting) {
        // A first converter that leaves a partial PDF and waits to be stopped.
        started = m_marks.path(QStringLiteral("started"));
        QFile::remove(started);
        makeRig(StandInConverter::writesPdf() + QStringLiteral("\ntouch ") + StandInConverter::quoted(started)
                + QStringLiteral("\nsleep 60 & wait"));
        m_tree->writeFile(QStringLiteral("inbox/long.epub"), epub(QStringLiteral("long")));
    }
    m_rig->start(*m_watch, {"--watch", "../inbox", "-o", "../out"});
    if (whileConverting)
        QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(started), qPrintable(said()), 20000);
    else
        QTRY_VERIFY2_WITH_TIMEOUT(m_out.contains("watching "), qPrintable(said()), 20000);

    QVERIFY(::kill(pid_t(m_watch->processId()), signalNumber) == 0);
    QVERIFY(m_watch->waitForFinished(30000));
    QCOMPARE(m_watch->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_watch->exitCode(), 128 + signalNumber);
    // No partial file, no run folder with its runtime.
    QCOMPARE(QDir(m_tree->path(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(m_rig->privateFolderEntries(), QStringList());
}

QTEST_GUILESS_MAIN(TestWatchCommand)
#include "tst_watchcommand.moc"
