#include "app/DefaultOutputFolder.h"
#include "support/TestTree.h"

#include <QDir>
#include <QtTest>

// The default output folder follows the desktop folder the user's system names
// (XDG_DESKTOP_DIR in user-dirs.dirs), and falls back to the home folder when that
// folder was never made.
class TestDefaultOutputFolder : public QObject
{
    Q_OBJECT

private slots:
    void followsTheNamedDesktop_data();
    void followsTheNamedDesktop();
};

void TestDefaultOutputFolder::followsTheNamedDesktop_data()
{
    QTest::addColumn<QString>("named"); // XDG_DESKTOP_DIR; empty: no user-dirs.dirs
    QTest::addColumn<QString>("made"); // folder made under home; empty: none
    QTest::addColumn<QString>("expected"); // under home
    QTest::newRow("named desktop present") << "$HOME/Schreibtisch" << "Schreibtisch" << "Schreibtisch/";
    QTest::newRow("named desktop never made") << "$HOME/Bureau" << "" << "";
    QTest::newRow("nothing named, Desktop present") << "" << "Desktop" << "Desktop/";
    QTest::newRow("nothing named, no Desktop") << "" << "" << "";
}

void TestDefaultOutputFolder::followsTheNamedDesktop()
{
    QFETCH(QString, named);
    QFETCH(QString, made);
    QFETCH(QString, expected);
    TestTree home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    qputenv("HOME", QFile::encodeName(home.root()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path(QStringLiteral(".config"))));
    if (!named.isEmpty())
        home.writeFile(QStringLiteral(".config/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"" + named.toUtf8() + "\"\n");
    if (!made.isEmpty())
        home.makeFolder(made);

    QCOMPARE(defaultOutputFolder(desktopFolder()), home.root() + QLatin1Char('/') + expected);
}

QTEST_GUILESS_MAIN(TestDefaultOutputFolder)
#include "tst_defaultoutputfolder.moc"
