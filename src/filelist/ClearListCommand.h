#pragma once

class BusyPointer;
class InputList;
class Prompts;

// "Clear List": empties the list, unless a long command is at work.
class ClearListCommand
{
public:
    ClearListCommand(InputList &list, Prompts &prompts, BusyPointer &busy);

    void PushButton6_Click();

private:
    InputList &m_list;
    Prompts &m_prompts;
    BusyPointer &m_busy;
};
