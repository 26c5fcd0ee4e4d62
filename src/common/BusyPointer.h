#pragma once

// The main window's pointer: the hourglass while a long command works (BusyState).
class BusyPointer
{
public:
    virtual ~BusyPointer() = default;

    virtual bool isBusy() const = 0;
    virtual void setBusy(bool busy) = 0;
};
