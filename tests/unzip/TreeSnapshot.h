#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// What a folder holds, for comparing two extractions: every file's bytes and
// permission bits, and every folder, by path relative to the folder.
struct TreeSnapshot
{
    QMap<QString, QByteArray> files;
    QMap<QString, int> modes;
    QStringList folders;
    QStringList links;

    static TreeSnapshot of(const QString &folder);
    bool operator==(const TreeSnapshot &other) const;
    // The differences, for failure messages.
    QString differencesFrom(const TreeSnapshot &other) const;
};

// Runs a program and waits; true when it exited with status 0.
bool runProgram(const QString &program, const QStringList &arguments, const QString &folder = QString());
// Runs a program and returns what it wrote to its standard output.
QByteArray programOutput(const QString &program, const QStringList &arguments);
