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

    AddFilesCommand(InputList &list, Prompts &prompts);

    void PushButton1_Click();

private:
    InputList &m_list;
    Prompts &m_prompts;
};
