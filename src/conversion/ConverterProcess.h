#pragma once

#include "conversion/OutputTail.h"
#include "conversion/ProcessOutcome.h"

#include <QObject>
#include <QProcess>
#include <QTimer>

#include <chrono>

// One converter run without waiting for it: started from a program path and an
// argument list (never through a shell) in its own process group, its output read
// line by line as it comes, its end reported by a signal. The window's event loop
// keeps running all the while, so no dialog can hold a run up. A front end killed
// outright takes the converter with it.
class ConverterProcess : public QObject
{
    Q_OBJECT

public:
    struct Request {
        QString program;
        QStringList arguments;
        // The converter's current folder, and the one for its temporary files;
        // empty keeps the program's own.
        QString workingFolder;
        // NAME=value pairs added to the converter's environment.
        QStringList environment = {};
    };

    static constexpr std::chrono::milliseconds DefaultStopGrace{5000};

    explicit ConverterProcess(QObject *parent = nullptr);
    // A converter still running is killed with its whole process group.
    ~ConverterProcess() override;

    void start(const Request &request);
    bool isRunning() const;
    // The group the converter and its helpers run in; 0 when none runs.
    qint64 processGroup() const { return m_group; }

    // Asks the whole process group to end (SIGTERM; the first converter starts
    // helpers of its own) and kills what is left after the grace time (SIGKILL).
    // finished() follows as usual.
    void stop(std::chrono::milliseconds grace = DefaultStopGrace);
    bool stopRequested() const { return m_stopRequested; }

signals:
    // Each line written on either channel, without its line end.
    void lineWritten(const QString &line);
    void finished(const ProcessOutcome &outcome);

private:
    void readChannel(QProcess::ProcessChannel channel);
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void onError(QProcess::ProcessError error);
    void signalGroup(int signal);

    QProcess m_process;
    QTimer m_killTimer;
    OutputTail m_outputTail;
    OutputTail m_errorTail;
    QByteArray m_partialLine[2];
    QString m_program;
    qint64 m_group = 0;
    bool m_stopRequested = false;
    bool m_done = false;
};
