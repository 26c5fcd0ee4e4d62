#include "app/CommandLineFiles.h"

#include "filelist/FileAdmission.h"
#include "filelist/ListDropHandler.h"

#include <QFileInfo>

CommandLineFiles::CommandLineFiles(InputList &list, Prompts &prompts, QString handlerTag)
    : m_list(list)
    , m_prompts(prompts)
    , m_handlerTag(std::move(handlerTag))
{
}

CommandLineFiles::Split CommandLineFiles::split(const QStringList &arguments)
{
    Split result;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // A lone "-" names a file, as it does for most programs.
        if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            result.unknownOptions.append(argument);
            continue;
        }
        // An absolute path can never be taken for an option further on.
        result.operands.append(QFileInfo(argument).absoluteFilePath());
    }
    return result;
}

void CommandLineFiles::add(const QStringList &arguments)
{
    const Split given = split(arguments);
    FileAdmission admission;
    for (const QString &option : given.unknownOptions)
        //: Why a command-line argument is not added to the list; "--" is typed as it stands
        admission.refuse(option, tr("not an option Quorvane knows (write -- before a file name "
                                    "that begins with -)"));
    if (!given.operands.isEmpty())
        ListDropHandler(m_list, m_prompts, m_handlerTag).dropPaths(given.operands, admission);
    admission.report(m_prompts);
}
