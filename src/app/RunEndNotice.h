#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ConversionSummary;
class DesktopNotifier;
class QWidget;

// Word when a run ends while the user is elsewhere: a desktop notification says
// how it went, and clicking it brings the window back. While the window is the
// active one the end message says it all, and nothing else is shown.
class RunEndNotice : public QObject
{
    Q_OBJECT

public:
    RunEndNotice(DesktopNotifier &notifier, QWidget &window, QObject *parent = nullptr);

    void runEnded(const ConversionSummary &summary);

    // "Conversion finished" or "Conversion stopped".
    static QString title(const ConversionSummary &summary);
    // "38 books converted, 2 failed, 1 skipped".
    static QString text(const ConversionSummary &summary);

private:
    void bringWindowBack();

    DesktopNotifier &m_notifier;
    QPointer<QWidget> m_window;
};
