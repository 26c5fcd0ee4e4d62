#include "cli/InboxWatcher.h"

#include "cli/CompleteZip.h"
#include "common/HandlerSteps.h"
#include "filelist/FolderScan.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// How long a book must stay unchanged before it is taken, and how long one that
// does not open as a ZIP waits before it is handed on to fail with its reason.
constexpr qint64 SettleMilliseconds = 1000;
constexpr qint64 GiveUpMilliseconds = 15000;
constexpr int PendingLookMilliseconds = 400;
constexpr int RescanMilliseconds = 5000;
// Events come in bursts (a copy of a folder); one rescan takes them all.
constexpr int SoonMilliseconds = 200;

} // namespace

InboxWatcher::InboxWatcher(QString folder, QStringList extensions, StepTrap &trap, QObject *parent)
    : QObject(parent)
    , m_folder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
    , m_extensions(std::move(extensions))
    , m_trap(trap)
{
    m_rescanTimer.setInterval(RescanMilliseconds);
    m_soonTimer.setSingleShot(true);
    m_soonTimer.setInterval(SoonMilliseconds);
    m_pendingTimer.setInterval(PendingLookMilliseconds);
    connect(&m_rescanTimer, &QTimer::timeout, this, &InboxWatcher::rescan);
    connect(&m_soonTimer, &QTimer::timeout, this, &InboxWatcher::rescan);
    connect(&m_pendingTimer, &QTimer::timeout, this, &InboxWatcher::lookAtPending);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &InboxWatcher::scheduleRescan);
}

void InboxWatcher::start(const AlreadyDone &alreadyDone)
{
    m_clock.start();
    const QStringList found = scan();
    for (const QString &book : alreadyDone(found))
        m_told.insert(book, FileFingerprint::of(book));
    m_rescanTimer.start();
    rescan();
}

void InboxWatcher::stop()
{
    m_stopped = true;
    m_rescanTimer.stop();
    m_soonTimer.stop();
    m_pendingTimer.stop();
    const QStringList watched = m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
}

void InboxWatcher::scheduleRescan()
{
    if (!m_stopped && !m_soonTimer.isActive())
        m_soonTimer.start();
}

QStringList InboxWatcher::scan()
{
    QStringList found;
    for (const QString &extension : std::as_const(m_extensions)) {
        addFolderTree([&found](const QString &path) { found.append(path); }, m_folder,
                      QStringLiteral("*.") + extension, m_trap,
                      // The steps the command's folder scan reports failures at, as for its operands.
                      HandlerSteps::AddFolder::CollectFolders, HandlerSteps::AddFolder::AddFolderFiles);
    }
    return found;
}

void InboxWatcher::rescan()
{
    if (m_stopped)
        return;
    watchFolders();
    const QStringList found = scan();
    QHash<QString, Pending> pending;
    const qint64 now = m_clock.elapsed();
    for (const QString &book : found) {
        const FileFingerprint print = FileFingerprint::of(book);
        if (!print.isValid() || m_told.value(book) == print)
            continue;
        // A book already waiting keeps its quiet spell if it has not changed since.
        Pending waiting = m_pending.value(book, Pending{print, now});
        if (!(waiting.seen == print))
            waiting = Pending{print, now};
        pending.insert(book, waiting);
    }
    // A book that went away before it was taken is forgotten; one told before is
    // remembered, so that a folder moved away and back is not converted again.
    m_pending = pending;
    lookAtPending();
}

void InboxWatcher::lookAtPending()
{
    const qint64 now = m_clock.elapsed();
    QStringList ready;
    for (auto entry = m_pending.begin(); entry != m_pending.end();) {
        const FileFingerprint print = FileFingerprint::of(entry.key());
        if (!print.isValid()) {
            entry = m_pending.erase(entry);
            continue;
        }
        Pending &waiting = entry.value();
        if (!(print == waiting.seen)) {
            waiting = Pending{print, now};
        } else if (now - waiting.unchangedSince >= SettleMilliseconds
                   && (now - waiting.unchangedSince >= GiveUpMilliseconds || CompleteZip::check(entry.key()))) {
            m_told.insert(entry.key(), print);
            ready.append(entry.key());
            entry = m_pending.erase(entry);
            continue;
        }
        ++entry;
    }
    if (m_pending.isEmpty())
        m_pendingTimer.stop();
    else if (!m_pendingTimer.isActive() && !m_stopped)
        m_pendingTimer.start();
    // In the scan's order, which a hash does not keep.
    std::sort(ready.begin(), ready.end());
    for (const QString &book : std::as_const(ready))
        emit bookReady(book);
}

void InboxWatcher::watchFolders()
{
    // The watcher drops a folder that goes away; the folder above it tells when
    // it comes back.
    const QStringList watched = m_watcher.directories();
    const QString parent = QFileInfo(m_folder).absolutePath();
    for (const QString &folder : {m_folder, parent}) {
        if (!watched.contains(folder) && QFileInfo(folder).isDir())
            m_watcher.addPath(folder);
    }
}
