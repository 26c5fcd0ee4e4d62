/*
 * Runs one BookConversion whose two converters are shell scripts, with the output on a 2 MiB
 * tmpfs, and checks the failure reason it reports. It also checks that the stage's leftovers are
 * removed from that file system. Each row gives the body of the first and second script and the
 * expected start of the reason. Mounting tmpfs needs root, so the test skips without it. A guard
 * object unmounts on every exit from the slot.
 */
#include "common/StepTrap.h"
#include "conversion/BookConversion.h"
#include "conversion/BookPlan.h"
#include "conversion/EpubFixture.h"
#include "conversion/RunFolder.h"
#include "support/ScriptedPrompts.h"
#include "support/TestTree.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

// A stage that fails because the output's file system is full says so, and says
// which stage failed, instead of passing on the converter's own puzzling words.
class TestFullDisk : public QObject
{
    Q_OBJECT

    static bool run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        // Gives false on a 30-second timeout, on a crash and on any non-zero exit code.
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    static QString script(const QString &path, const QByteArray &body)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // The shebang line lets QProcess start the file directly as a program.
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        // Only the owner's bits are set; execute is among them so the conversion can run the
        // script.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private slots:
    void stageFailures_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("reasonStart");
        // Both write until the disk is full, as a converter does, and then give up.
        const QByteArray fills = "dd if=/dev/zero of=\"$OUT\" bs=64k 2>/dev/null; echo 'Unable to load document' >&2; exit 1";
        // The first stage takes its output path from $2, so it fills the very file BookConversion
        // asked for.
        QTest::newRow("first stage fills the disk")
            << "OUT=\"$2\"; " + fills << QByteArray("exit 0") << "not enough space on ";
        // The first stage writes a small PDF with /Count 1 so that the second stage runs. printf
        // needs %% for a literal %. The second script shifts its arguments until it reaches -o, so
        // that $2 is the path following -o.
        QTest::newRow("second stage fills the disk")
            << QByteArray("printf '%%PDF-1.4 /Type /Pages /Count 1' > \"$2\"")
            << "while [ \"$1\" != -o ]; do shift; done; OUT=\"$2\"; " + fills << "not enough space on ";
        // This row writes to a folder off the tmpfs, so the failure is not a full disk and the
        // reason must name the first converter.
        QTest::newRow("first stage fails with room to spare: its own failure is named")
            << QByteArray("printf '%%PDF-1.4 half' > \"$2\"; echo 'Traceback: boom' >&2; exit 1") << QByteArray("exit 0")
            << "ebook-convert failed, its PDF is incomplete";
    }
    void stageFailures()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QString, reasonStart);
        // Only a root user can mount tmpfs, so other users skip the test.
        if (::geteuid() != 0)
            QSKIP("A small file system to fill needs root to mount it (tmpfs).");

        TestTree tree;
        const QString disk = tree.makeFolder(QStringLiteral("disk"));
        if (!run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                           QStringLiteral("size=2m"), QStringLiteral("tmpfs"), disk}))
            QSKIP("tmpfs could not be mounted here.");
        // The destructor unmounts when the slot returns, including returns from a failed QVERIFY
        // or QCOMPARE.
        struct Unmount {
            QString path;
            ~Unmount() { TestFullDisk::run(QStringLiteral("umount"), {path}); }
        } unmount{disk};

        tree.makeFolder(QStringLiteral("books"));
        const QString book = tree.path(QStringLiteral("books/a.epub"));
        QVERIFY(EpubFixture::write(book, QStringLiteral("A"), {QStringLiteral("text")}));
        auto runFolder = RunFolder::create(tree.makeFolder(QStringLiteral("private")));
        BookPlanner planner(runFolder->id(), tree.path(QStringLiteral("private")), tree.root());
        // Rows expecting ebook-convert's own reason write to an ordinary folder; all the others
        // target the tmpfs.
        const bool needsRoom = reasonStart.startsWith(QStringLiteral("ebook-convert"));
        const BookPlan plan = planner.plan(book, needsRoom ? tree.makeFolder(QStringLiteral("out")) : disk);
        QVERIFY2(plan.convertible(), qPrintable(plan.refusal));

        ConverterSetup setup;
        setup.firstConverter = script(tree.path(QStringLiteral("ebook-convert")), first);
        setup.secondConverter = script(tree.path(QStringLiteral("pdf2djvu")), second);
        setup.workFolder = runFolder->path();
        ScriptedPrompts prompts;
        StepTrap trap(prompts, QStringLiteral("test"));
        BookConversion conversion(plan, setup, trap, 1);
        QSignalSpy finished(&conversion, &BookConversion::finished);
        conversion.start();
        QVERIFY(finished.wait(30000));

        QCOMPARE(conversion.state(), BookConversion::State::Failed);
        // Only the start of the reason is compared, so the reason may go on to name a file or
        // stage.
        QVERIFY2(conversion.reason().startsWith(reasonStart), qPrintable(conversion.reason()));
        // What the stage left is gone, so the disk has its room back.
        QCOMPARE(QDir(disk).entryList(QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
