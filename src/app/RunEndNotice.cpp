#include "app/RunEndNotice.h"

#include "app/DesktopNotifier.h"
#include "conversion/ConversionSummary.h"

#include <QWidget>

namespace {

QString books(int count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" book") : QStringLiteral(" books"));
}

} // namespace

RunEndNotice::RunEndNotice(DesktopNotifier &notifier, QWidget &window, QObject *parent)
    : QObject(parent)
    , m_notifier(notifier)
    , m_window(&window)
{
    connect(&m_notifier, &DesktopNotifier::activated, this, &RunEndNotice::bringWindowBack);
}

void RunEndNotice::runEnded(const ConversionSummary &summary)
{
    if (!m_window || m_window->isActiveWindow())
        return;
    m_notifier.notify(title(summary), text(summary));
}

QString RunEndNotice::title(const ConversionSummary &summary)
{
    return summary.isStopped() ? QStringLiteral("Conversion stopped") : QStringLiteral("Conversion finished");
}

QString RunEndNotice::text(const ConversionSummary &summary)
{
    QString text = books(summary.convertedCount()) + QStringLiteral(" converted");
    if (summary.failureCount() > 0)
        text += QStringLiteral(", ") + QString::number(summary.failureCount()) + QStringLiteral(" failed");
    if (summary.skippedCount() > 0)
        text += QStringLiteral(", ") + QString::number(summary.skippedCount()) + QStringLiteral(" skipped");
    return text;
}

void RunEndNotice::bringWindowBack()
{
    if (!m_window)
        return;
    if (m_window->isMinimized())
        m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
}
