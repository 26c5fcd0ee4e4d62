#pragma once

#include <QTimer>

// How much of a pass the machine had at least one idle core: /proc/stat sampled
// every 200 ms, a sample counting as idle when the idle time in it adds up to half
// a core or more.
class CoreIdleShare
{
public:
    void start();
    void stop();
    double share() const { return m_samples > 0 ? double(m_idleSamples) / m_samples : 0.0; }

private:
    void sample();

    QTimer m_timer;
    qint64 m_lastIdle = -1;
    qint64 m_lastTotal = 0;
    int m_samples = 0;
    int m_idleSamples = 0;
};
