#pragma once

class BusyPointer;
class InputList;

// "Clear List": empties the list, unless a long command is at work. Neither the
// busy test nor the clearing can fail, so the command has no failure trap.
class ClearListCommand
{
public:
    ClearListCommand(InputList &list, BusyPointer &busy);

    void run();

private:
    InputList &m_list;
    BusyPointer &m_busy;
};
