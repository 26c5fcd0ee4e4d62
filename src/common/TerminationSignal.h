#pragma once

#include <QList>
#include <QObject>

class QSocketNotifier;

// Termination signals (SIGTERM and SIGHUP from logging out, a service manager or
// kill; SIGINT from Ctrl-C in a terminal) turned into a Qt signal in the event
// loop, so the program can stop a run cleanly instead of dying with its converters
// left running.
class TerminationSignal : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignal(QList<int> signalNumbers, QObject *parent = nullptr);
    ~TerminationSignal() override;

signals:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    QList<int> m_signals;
};
