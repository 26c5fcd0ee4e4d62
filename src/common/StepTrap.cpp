#include "common/StepTrap.h"

#include "common/ErrorReport.h"
#include "common/Failure.h"

#include <exception>

StepTrap::StepTrap(Prompts &prompts, QString location)
    : m_prompts(prompts)
    , m_location(std::move(location))
{
}

bool StepTrap::step(int number, const std::function<void()> &action)
{
    const int failuresBefore = m_failureCount;
    test(number, [&action] {
        action();
        return true;
    });
    return m_failureCount == failuresBefore;
}

bool StepTrap::test(int number, const std::function<bool()> &condition)
{
    const int failuresBefore = m_failureCount;
    bool result = true;
    try {
        result = condition();
    } catch (const Failure &failure) {
        report(failure.description(), number);
    } catch (const std::exception &error) {
        report(QString::fromLocal8Bit(error.what()), number);
    } catch (...) {
        report(QStringLiteral("Unknown failure"), number);
    }
    return m_failureCount == failuresBefore ? result : true;
}

void StepTrap::report(const QString &description, int number)
{
    ++m_failureCount;
    ErrorReport::show(m_prompts, description, m_location, number);
}
