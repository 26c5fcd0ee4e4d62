#pragma once

#include <QTimer>

// The peak of the resident memory of this process and all its descendants added
// up, sampled from /proc while the event loop runs. Books converted side by side
// add up, so the peak of one process (getrusage) would tell too little.
class ProcessTreeMemory
{
public:
    ProcessTreeMemory();

    void start();
    void stop();
    qint64 peakBytes() const { return m_peak; }

private:
    void sample();

    QTimer m_timer;
    qint64 m_peak = 0;
};
