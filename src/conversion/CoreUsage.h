#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>

// How busy the machine's cores are with a run's converters: the cores that each
// of the run's process groups kept busy between two samples, how many of their
// processes wait to run, and the cores the whole machine left idle.
class CoreUsage
{
public:
    struct Sample {
        int runnable = 0;       // processes of the groups running or ready to run
        // Cores each group kept busy (1.0: one core all the time); a group first
        // seen in this sample is missing, as its time so far is not known.
        QHash<qint64, double> groupCores;
        // Cores the whole machine left idle, whoever's processes ran; -1 unknown.
        double idleCores = -1.0;
    };

    // First call: the starting point, with no group's cores and the idle cores unknown.
    Sample sample(const QList<qint64> &processGroups, int cores);

    // Processor time in clock ticks (with that of ended children) and resident
    // memory in bytes of each group, and the groups' runnable processes, from /proc.
    struct Reading {
        QHash<qint64, qint64> ticks;
        QHash<qint64, qint64> residentBytes;
        int runnable = 0;
    };
    static Reading read(const QList<qint64> &processGroups);

    // The machine's idle and total clock ticks so far, from /proc/stat; {-1, -1} unknown.
    struct MachineTicks {
        qint64 idle = -1;
        qint64 total = -1;
    };
    static MachineTicks machineTicks();

private:
    QElapsedTimer m_clock;
    MachineTicks m_lastMachine;
    QHash<qint64, qint64> m_lastTicks;
    qint64 m_lastMilliseconds = 0;
};
