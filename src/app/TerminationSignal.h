#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGHUP (logging out, a service manager, kill) turned into a Qt
// signal in the event loop, so the program can stop a run cleanly instead of
// dying with its converters left running.
class TerminationSignal : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignal(QObject *parent = nullptr);
    ~TerminationSignal() override;

signals:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
