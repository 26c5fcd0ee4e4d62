#pragma once

#include <QString>

#include <functional>

class Prompts;

// The failure trap of one command handler. The handler runs its numbered steps
// through it; an unexpected failure in a step is shown with ErrorReport and the
// handler goes on with the next step.
class StepTrap
{
public:
    StepTrap(Prompts &prompts, QString location);

    // Runs one step; true when it completed, false when it failed and was reported.
    bool step(int number, const std::function<void()> &action);

    // Evaluates a numbered test. When the test itself fails, the failure is
    // reported and the result is true: the handler goes on into the branch the
    // test guards.
    bool test(int number, const std::function<bool()> &condition);

    int failureCount() const { return m_failureCount; }

private:
    void report(const QString &description, int number);

    Prompts &m_prompts;
    QString m_location;
    int m_failureCount = 0;
};
