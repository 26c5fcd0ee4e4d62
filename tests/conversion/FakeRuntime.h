#pragma once

#include "common/Failure.h"
#include "common/StepTrap.h"
#include "conversion/ConversionRuntime.h"
#include "conversion/PrivateTempFolder.h"
#include "conversion/RunFolder.h"

#include <memory>

#include <QStringList>

#include <functional>

// A runtime whose folder is given, and which notes when it is made ready and
// taken away; a step can be told to fail. Each run gets its own locked folder in
// the private temporary folder, as with the real runtime.
class FakeRuntime : public ConversionRuntime
{
public:
    explicit FakeRuntime(QString folder) : m_folder(std::move(folder)) {}

    QString runtimeFolder() const override { return m_folder; }
    void provision(StepTrap &trap) override
    {
        for (int step = 114; step <= 132; step += 2)
            trap.step(step, [&] { act(step); });
        m_run = RunFolder::create(PrivateTempFolder::ensure());
        log.append(QStringLiteral("provision"));
    }
    void remove(StepTrap &trap) override
    {
        trap.step(180, [&] { act(180); });
        if (m_run)
            m_run->remove();
        m_run.reset();
        log.append(QStringLiteral("remove"));
    }
    QString workFolder() const override { return m_run ? m_run->path() : QString(); }
    QString runId() const override { return m_run ? m_run->id() : QString(); }
    QString privateFolder() const override { return PrivateTempFolder::path(); }
    // Asked as each book is taken up; the failingTakeUp-th asking fails.
    QString unavailableReason() const override
    {
        if (++takeUps == failingTakeUp)
            throw Failure(Failure::PathNotFound, QStringLiteral("Path not found"));
        return QString();
    }

    int failingStep = 0;
    int failingTakeUp = 0;
    mutable int takeUps = 0;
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
    std::unique_ptr<RunFolder> m_run;
};
