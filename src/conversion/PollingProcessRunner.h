#pragma once

#include "ProcessRunner.h"

#include <chrono>

// The real runner: a QProcess polled every interval (100 ms) with the window's
// events processed between polls, so other commands can run during the wait.
class PollingProcessRunner : public ProcessRunner
{
public:
    static constexpr std::chrono::milliseconds DefaultPollInterval{100};

    // Only tests shorten the interval; the rules per poll stay the same.
    explicit PollingProcessRunner(std::chrono::milliseconds pollInterval = DefaultPollInterval);

    ProcessOutcome run(const ProcessRequest &request) override;

private:
    std::chrono::milliseconds m_pollInterval;
};
