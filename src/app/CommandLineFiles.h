#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class InputList;
class Prompts;

// The files named on the command line ("Open with Quorvane", or typed): they join
// the list as if dropped, under the same rule. Quorvane knows no options of its
// own, so an argument that looks like one is refused, unless it follows "--",
// which ends the options and is no file itself. Everything refused is named in one
// message.
class CommandLineFiles
{
    Q_DECLARE_TR_FUNCTIONS(CommandLineFiles)

public:
    CommandLineFiles(InputList &list, Prompts &prompts, QString handlerTag);

    // arguments: what follows the program name; relative paths are taken from the
    // current folder.
    void add(const QStringList &arguments);

    struct Split
    {
        QStringList operands; // absolute paths, in the order given
        QStringList unknownOptions;
    };
    static Split split(const QStringList &arguments);

private:
    InputList &m_list;
    Prompts &m_prompts;
    QString m_handlerTag;
};
