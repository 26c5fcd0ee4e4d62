/*
 * Runs handler steps and tests inside a catch-all, counts the failures and passes each one's
 * description and step number to the reporter. step is built on test by wrapping its action in a
 * condition that returns true. A rise in the failure count is what marks that step as failed.
 */
#include "common/StepTrap.h"

#include "common/ErrorReport.h"
#include "common/Failure.h"

#include <QCoreApplication>

#include <exception>

StepTrap::StepTrap(Reporter reporter)
    : m_reporter(std::move(reporter))
{
}

StepTrap::StepTrap(Prompts &prompts, QString location)
    : m_reporter([&prompts, location = std::move(location)](const QString &description, int step) {
        ErrorReport::show(prompts, description, location, step);
    })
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
    QString failure;
    try {
        return condition();
    } catch (const Failure &error) {
        failure = error.description();
    } catch (const std::exception &error) {
        // Other exceptions give their what() text, read in the local encoding.
        failure = QString::fromLocal8Bit(error.what());
    } catch (...) {
        failure = QCoreApplication::translate("Failure", "Unknown failure");
    }
    ++m_failureCount;
    if (m_reporter)
        m_reporter(failure, number);
    // A failed test reads as true, so the guarded branch runs; the count rises even without a
    // reporter.
    return true;
}
