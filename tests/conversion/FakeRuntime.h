#pragma once

#include "ConversionRuntime.h"
#include "Failure.h"
#include "StepTrap.h"

#include <QStringList>

#include <functional>

// A runtime whose folder is given, and which notes when it is made ready and
// taken away; a step can be told to fail.
class FakeRuntime : public ConversionRuntime
{
public:
    explicit FakeRuntime(QString folder) : m_folder(std::move(folder)) {}

    QString runtimeFolder() const override { return m_folder; }
    void provision(StepTrap &trap) override
    {
        for (int step = 114; step <= 132; step += 2)
            trap.step(step, [&] { act(step); });
        log.append(QStringLiteral("provision"));
    }
    void remove(StepTrap &trap) override
    {
        trap.step(180, [&] { act(180); });
        log.append(QStringLiteral("remove"));
    }

    int failingStep = 0;
    QStringList log;
    std::function<void()> onProvision;
    std::function<void()> onRemove;

private:
    void act(int step)
    {
        if (step == failingStep)
            throw Failure(Failure::PathNotFound, QStringLiteral("Path not found"));
        if (step == 114 && onProvision)
            onProvision();
        if (step == 180 && onRemove)
            onRemove();
    }

    QString m_folder;
};
