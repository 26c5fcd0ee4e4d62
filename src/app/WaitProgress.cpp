#include "app/WaitProgress.h"

#include "common/ProgressDisplay.h"
#include "common/Rounding.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int FirstCountedPoll = 50;
constexpr int PollsPerValueStep = 150;

int toInt(double x)
{
    return static_cast<int>(std::clamp(x, double(INT_MIN), double(INT_MAX)));
}

} // namespace

WaitProgress::WaitProgress(ProgressDisplay *bar, QString baseText, int startValue, int batchSize)
    : m_bar(bar)
    , m_baseText(std::move(baseText))
    , m_startValue(startValue)
    , m_batchSize(batchSize)
{
}

void WaitProgress::poll()
{
    if (!m_bar)
        return;
    ++m_pollCount;
    if (m_pollCount >= FirstCountedPoll) {
            const int count = m_pollCount - FirstCountedPoll;
        if (m_baseText.isEmpty()) {
            //: %1: a count that goes up while a converter works
            m_bar->setText(tr("Please wait.. %1").arg(count));
        } else {
            // One multi-argument arg(): a file name in the base text may hold a "%2" of its own.
            //: %1: what runs ("Processing: a.epub"), %2: a count that goes up while a converter works
            m_bar->setText(tr("%1, Please wait.. %2").arg(m_baseText, QString::number(count)));
        }
        if (count % PollsPerValueStep == 0) {
            if (const auto value = valueAtStep(count / PollsPerValueStep, m_startValue, m_batchSize))
                m_bar->setValue(*value);
        }
        }
}

void WaitProgress::finish()
{
    if (m_bar)
        //: Text of the idle progress bar
        m_bar->setText(m_baseText.isEmpty() ? tr("Progress Bar") : m_baseText);
}

std::optional<int> WaitProgress::valueAtStep(int k, int startValue, int batchSize)
{
    if (batchSize < 1)
        return std::nullopt;
    const double share = 100.0 / batchSize;
    const double step = roundHalfEven(share / 10.0);
    const double limit = roundHalfEven(share + startValue - step);
    const double value = double(k) * step + startValue;
    return toInt(value >= limit ? limit : value);
}
