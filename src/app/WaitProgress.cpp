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
        QString text = m_baseText;
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        m_bar->setText(text + QStringLiteral("Please wait.. ") + QString::number(count));
        if (count % PollsPerValueStep == 0) {
            if (const auto value = valueAtStep(count / PollsPerValueStep, m_startValue, m_batchSize))
                m_bar->setValue(*value);
        }
        }
}

void WaitProgress::finish()
{
    if (m_bar)
        m_bar->setText(m_baseText.isEmpty() ? QStringLiteral("Progress Bar") : m_baseText);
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
