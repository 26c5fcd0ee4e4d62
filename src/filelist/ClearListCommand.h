#pragma once

#include <QString>

class BusyPointer;
class InputList;
class Prompts;

// "Clear List": empties the list, unless a long command is at work.
class ClearListCommand
{
public:
    // handlerTag names the command in error reports.
    ClearListCommand(InputList &list, Prompts &prompts, BusyPointer &busy, QString handlerTag);

    void run();

private:
    InputList &m_list;
    Prompts &m_prompts;
    BusyPointer &m_busy;
    QString m_handlerTag;
};
