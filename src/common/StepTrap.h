#pragma once

#include <QString>

#include <functional>
#include <type_traits>

class Prompts;

// The failure trap of one command handler. The handler runs its numbered steps
// through it; an unexpected failure in a step is reported and the handler goes on
// with the next step.
class StepTrap
{
public:
    // Told of each unexpected failure: what failed and the number of the step.
    using Reporter = std::function<void(const QString &description, int step)>;

    explicit StepTrap(Reporter reporter);
    // Reports each failure as an ErrorReport box at location.
    StepTrap(Prompts &prompts, QString location);

    // Runs one step; true when it completed, false when it failed and was reported.
    bool step(int number, const std::function<void()> &action);

    // Evaluates a numbered test. When the test itself fails, the failure is
    // reported and the result is true: the handler goes on into the branch the
    // test guards.
    bool test(int number, const std::function<bool()> &condition);

    // The same for a step named in a handler's table (HandlerSteps).
    template <typename Step>
        requires std::is_enum_v<Step>
    bool step(Step number, const std::function<void()> &action)
    {
        return step(static_cast<int>(number), action);
    }
    template <typename Step>
        requires std::is_enum_v<Step>
    bool test(Step number, const std::function<bool()> &condition)
    {
        return test(static_cast<int>(number), condition);
    }

    int failureCount() const { return m_failureCount; }

private:
    Reporter m_reporter;
    int m_failureCount = 0;
};
