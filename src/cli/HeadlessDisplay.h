#pragma once

#include "common/BusyPointer.h"
#include "common/ProgressDisplay.h"

// The window's bar and pointer, which the command line has not: the run's progress
// reaches the terminal through the run's book signals instead.
class HeadlessDisplay : public ProgressDisplay, public BusyPointer
{
public:
    QString text() const override { return m_text; }
    void setText(const QString &text) override { m_text = text; }
    int value() const override { return m_value; }
    void setValue(int value) override { m_value = value; }
    bool isBusy() const override { return m_busy; }
    void setBusy(bool busy) override { m_busy = busy; }

private:
    QString m_text;
    int m_value = 0;
    bool m_busy = false;
};
