#pragma once

#include <QString>

class StepTrap;

// Where the first converter comes from during a run: made ready before the first
// entry and taken away after the last.
class ConversionRuntime
{
public:
    virtual ~ConversionRuntime() = default;

    // The folder in which the run looks for "ebook-convert".
    virtual QString runtimeFolder() const = 0;
    // Makes the runtime ready, each step through trap (HandlerSteps::StartConverting).
    virtual void provision(StepTrap &trap) = 0;
    // Takes the runtime away again, through trap.
    virtual void remove(StepTrap &trap) = 0;
    // Why no converter can be started from the runtime in this run (reported once
    // already), or empty when the run should try.
    virtual QString unavailableReason() const { return QString(); }

    // The run's own folder: the converters' current folder. Empty keeps the program's.
    virtual QString workFolder() const { return QString(); }
    // The id that names this run's in-progress files, and the folder whose run
    // folders tell which runs are alive; empty when the runtime keeps none.
    virtual QString runId() const { return QString(); }
    virtual QString privateFolder() const { return QString(); }
};
