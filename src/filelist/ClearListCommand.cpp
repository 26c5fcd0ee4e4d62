/*
 * Empties the input list on request, but does nothing while the busy pointer reports work.
 */
#include "filelist/ClearListCommand.h"

#include "common/BusyPointer.h"
#include "common/InputList.h"

ClearListCommand::ClearListCommand(InputList &list, BusyPointer &busy)
    : m_list(list)
    , m_busy(busy)
{
}

void ClearListCommand::run()
{
    if (!m_busy.isBusy())
        m_list.clear();
}
