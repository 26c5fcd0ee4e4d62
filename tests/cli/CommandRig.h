#pragma once

#include "support/TestTree.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// quorvane-convert copied into a program folder of the test's own, with a small
// runtime archive whose ebook-convert is a stand-in script, a stand-in pdf2djvu and
// the unzip engine the build made: the command runs as shipped, its runtime is
// unpacked per run into the private folder under TEMP, and the converters are ours.
class CommandRig
{
public:
    struct Outcome {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    // firstStage and secondStage are the stand-ins' shell bodies.
    CommandRig(TestTree &tree, const QString &firstStage, const QString &secondStage);

    QString programFolder() const;
    QString log() const;
    // Where TEMP points for the command: its private folder lies below.
    QString temporaryBase() const;
    // Run folders and runtime copies the command left in its private folder.
    QStringList privateFolderEntries() const;

    // What the command runs with: TEMP below the tree, no terminal, and the user's
    // language as LANGUAGE gives it. English unless asked, whatever the machine
    // speaks, as the tests read the English texts.
    QProcessEnvironment environment(const QString &language = QStringLiteral("en")) const;
    // Starts the command with the arguments in the folder "work" of the tree.
    void start(QProcess &process, const QStringList &arguments, const QString &language = QStringLiteral("en")) const;
    Outcome run(const QStringList &arguments, const QString &language = QStringLiteral("en")) const;

private:
    TestTree &m_tree;
};
