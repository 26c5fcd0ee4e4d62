#include "app/RunEndNotice.h"

#include "app/DesktopNotifier.h"
#include "conversion/ConversionSummary.h"

#include <QWidget>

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
    return summary.isStopped() ? tr("Conversion stopped") : tr("Conversion finished");
}

QString RunEndNotice::text(const ConversionSummary &summary)
{
    const int converted = summary.convertedCount();
    QString text = converted == 1 ? tr("%1 book converted").arg(converted) : tr("%1 books converted").arg(converted);
    //: Joins the parts of the notification "38 books converted, 2 failed, 1 skipped"
    const QString joined = tr("%1, %2");
    if (summary.failureCount() > 0) {
        //: Part of "38 books converted, 2 failed": books whose conversion failed
        text = joined.arg(text, tr("%1 failed").arg(summary.failureCount()));
    }
    if (summary.skippedCount() > 0) {
        //: Part of "38 books converted, 1 skipped": books left alone, their DjVu file exists
        text = joined.arg(text, tr("%1 skipped").arg(summary.skippedCount()));
    }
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
