#pragma once

#include <QCoreApplication>
#include <QString>

class InputList;
class Prompts;

// "Add EPUB File(s)": the files chosen in the file dialog go to the end of the list.
class AddFilesCommand
{
    Q_DECLARE_TR_FUNCTIONS(AddFilesCommand)

public:
    static QString dialogTitle();
    static QString dialogFilter();
    // Shown only where the dialog reports that the selection did not fit.
    static QString tooManyFilesMessage();

    // handlerTag names the command in error reports.
    AddFilesCommand(InputList &list, Prompts &prompts, QString handlerTag);

    void run();

private:
    InputList &m_list;
    Prompts &m_prompts;
    QString m_handlerTag;
};
