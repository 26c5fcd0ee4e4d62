#include "filelist/ClearListCommand.h"

#include "common/BusyPointer.h"
#include "common/ErrorReport.h"
#include "common/InputList.h"
#include "common/StepTrap.h"

ClearListCommand::ClearListCommand(InputList &list, Prompts &prompts, BusyPointer &busy, QString handlerTag)
    : m_list(list)
    , m_prompts(prompts)
    , m_busy(busy)
    , m_handlerTag(std::move(handlerTag))
{
}

void ClearListCommand::run()
{
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(m_handlerTag));
    if (trap.test(100, [&] { return !m_busy.isBusy(); }))
        trap.step(102, [&] { m_list.clear(); });
}
