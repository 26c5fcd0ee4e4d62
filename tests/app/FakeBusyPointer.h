/*
 * Test implementation of BusyPointer that reports the last state set and records every setBusy
 * call in order, repeats included.
 */
#pragma once

#include "common/BusyPointer.h"

#include <QList>

// Remembers every pointer change, in order.
class FakeBusyPointer : public BusyPointer
{
public:
    bool isBusy() const override { return m_busy; }
    void setBusy(bool busy) override
    {
        m_busy = busy;
        changes.append(busy);
    }

    QList<bool> changes;

private:
    bool m_busy = false;
};
