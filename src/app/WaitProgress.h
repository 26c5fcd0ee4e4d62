#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

class ProgressDisplay;

// What one wait for a converter shows on the bar: from the 50th poll on a running
// count after the base text, and every 150 polls a value step within a limit.
class WaitProgress
{
    Q_DECLARE_TR_FUNCTIONS(WaitProgress)

public:
    WaitProgress(ProgressDisplay *bar, QString baseText, int startValue, int batchSize);

    // The bar work of one poll (a timer calls it every 100 ms while a converter
    // runs). Nothing happens without a bar.
    void poll();
    // Puts the base text back ("Progress Bar" when it is empty); the value stays.
    void finish();

    int pollCount() const { return m_pollCount; }

    // The value shown at the k-th value step; nullopt when the batch size is below 1,
    // which has no step size, so the value is left alone.
    static std::optional<int> valueAtStep(int k, int startValue, int batchSize);

private:
    ProgressDisplay *m_bar;
    QString m_baseText;
    int m_startValue;
    int m_batchSize;
    int m_pollCount = 0;
};
