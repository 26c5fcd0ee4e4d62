/*
 * Turns asynchronous signals into the received Qt signal through a socket pair. The handler writes
 * the signal number as one byte to one end; a QSocketNotifier reads the other end in the event
 * loop. The pair is made once per process and shared by every instance.
 */
#include "common/TerminationSignal.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// One pair for the process: a signal handler may only write to a descriptor.
int g_pair[2] = {-1, -1};

void onSignal(int number)
{
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(g_pair[0], &byte, 1);
}

} // namespace

TerminationSignal::TerminationSignal(QList<int> signalNumbers, QObject *parent)
    : QObject(parent)
    , m_signals(std::move(signalNumbers))
{
    // If no pair can be made, no notifier or handler is installed and the signals keep their
    // default action.
    if (g_pair[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pair) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignal::readSignal);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume instead of failing.
    action.sa_flags = SA_RESTART;
    for (int number : std::as_const(m_signals))
        ::sigaction(number, &action, nullptr);
}

TerminationSignal::~TerminationSignal()
{
    for (int number : std::as_const(m_signals))
        ::signal(number, SIG_DFL);
}

void TerminationSignal::readSignal()
{
    char byte = 0;
    // The socket is non-blocking, so this drains every queued byte, emitting once each, and then
    // stops.
    while (::read(g_pair[1], &byte, 1) == 1)
        emit received(int(byte));
}
