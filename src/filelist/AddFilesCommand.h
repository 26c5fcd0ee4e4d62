#pragma once

#include <QString>

class InputList;
class Prompts;

// "Add EPUB File(s)": the files chosen in the file dialog go to the end of the list.
class AddFilesCommand
{
public:
    static const QString DialogTitle;
    static const QString DialogFilter;
    // Shown only where the dialog reports that the selection did not fit.
    static const QString TooManyFilesMessage;

    // handlerTag names the command in error reports.
    AddFilesCommand(InputList &list, Prompts &prompts, QString handlerTag);

    void run();

private:
    InputList &m_list;
    Prompts &m_prompts;
    QString m_handlerTag;
};
