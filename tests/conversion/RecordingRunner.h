#pragma once

#include "PollingProcessRunner.h"

#include <QList>

#include <functional>

// The real runner, noting every request and able to act just before a start.
class RecordingRunner : public ProcessRunner
{
public:
    ProcessOutcome run(const ProcessRequest &request) override
    {
        requests.append(request);
        if (beforeRun)
            beforeRun(int(requests.size()));
        return m_real.run(request);
    }

    QList<ProcessRequest> requests;
    // Called with the number of the request (from 1) before it runs.
    std::function<void(int)> beforeRun;

private:
    PollingProcessRunner m_real;
};
