#include "ClearListCommand.h"

#include "BusyPointer.h"
#include "ErrorReport.h"
#include "InputList.h"
#include "StepTrap.h"

ClearListCommand::ClearListCommand(InputList &list, Prompts &prompts, BusyPointer &busy)
    : m_list(list)
    , m_prompts(prompts)
    , m_busy(busy)
{
}

void ClearListCommand::PushButton6_Click()
{
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(QStringLiteral("Form1.PushButton6_Click")));
    if (trap.test(100, [&] { return !m_busy.isBusy(); }))
        trap.step(102, [&] { m_list.Clear(); });
}
