#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <chrono>

class ConverterProcess;

// Watches one book's converters for a run left alone: a converter that has
// printed nothing new and whose process group has used next to no processor time
// for the stall limit is stuck (it waits for something that never comes), and a
// book still converting after the book limit has taken too long whatever it does.
// Either way stalled() says why, once; the book then stops its converter.
class StallWatch : public QObject
{
    Q_OBJECT

public:
    struct Limits {
        std::chrono::milliseconds stall{0}; // 0: never
        std::chrono::milliseconds book{0};  // 0: none
    };

    // "A trickle" of processor time: 2 % of one core over the stall limit. A
    // converter at work keeps a core busy; one that waits on a lock or a pipe uses
    // next to nothing, and the idle timers of its helpers stay far below this.
    static constexpr int TricklePercent = 2;
    // The counters tick in hundredths of a second; a few ticks are noise.
    static constexpr qint64 MinimumTrickleMs = 50;
    // Distinct lines remembered per converter; past this, only progress told by
    // progressed() counts.
    static constexpr qsizetype MaxRememberedLines = 10000;

    StallWatch(const ConverterProcess &process, Limits limits, QObject *parent = nullptr);

    // Starts watching the converter just started, named in the reason; the book's
    // time starts with its first converter.
    void begin(const QString &converterName);
    // A sign of progress from outside the output, such as a new page.
    void progressed();

    // "10 min", "90 s", "0.5 s".
    static QString durationText(std::chrono::milliseconds duration);

signals:
    void stalled(const QString &reason);

private:
    struct Sample {
        qint64 at = 0;  // on m_stageClock
        qint64 cpu = 0; // the group's milliseconds
    };

    void onLine(const QString &line);
    void check();
    bool usedNoMoreThanATrickle() const;
    void fire(const QString &reason);
    void end();

    const ConverterProcess &m_process;
    Limits m_limits;
    QTimer m_timer;
    QElapsedTimer m_bookClock;
    QElapsedTimer m_stageClock;
    QString m_converter;
    qint64 m_lastProgress = 0;
    QList<Sample> m_samples;
    QSet<size_t> m_seenLines;
    bool m_fired = false;
};
