#pragma once

#include "cli/FileFingerprint.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class StepTrap;

// Watches a folder (and every folder below it, scanned like the window's folder
// scan) for books to convert, and tells each book once per state of its file:
// when it appears, and again when it is replaced. A book is told once it has
// stopped changing and opens as a whole ZIP, so one still being copied is not
// taken half-written; a file that never becomes one is told after a longer quiet
// spell, so that its failure is reported rather than waited for forever.
//
// The file system watcher only brings a rescan forward: inotify loses track of a
// folder that is moved away or removed, and does not see files grow, so a
// periodic rescan is the safety net and books not yet told are looked at often.
class InboxWatcher : public QObject
{
    Q_OBJECT

public:
    // Books the first scan finds that need nothing (their result is there): given
    // the books found, returns those to leave alone until they change.
    using AlreadyDone = std::function<QStringList(const QStringList &books)>;

    InboxWatcher(QString folder, QStringList extensions, StepTrap &trap, QObject *parent = nullptr);

    void start(const AlreadyDone &alreadyDone);
    void stop();

signals:
    void bookReady(const QString &path);

private:
    struct Pending {
        FileFingerprint seen;
        qint64 unchangedSince = 0; // on m_clock
    };

    void rescan();
    void scheduleRescan();
    void lookAtPending();
    void watchFolders();
    QStringList scan();

    QString m_folder; // absolute
    QStringList m_extensions;
    StepTrap &m_trap;
    QFileSystemWatcher m_watcher;
    QTimer m_rescanTimer;
    QTimer m_soonTimer;
    QTimer m_pendingTimer;
    QElapsedTimer m_clock;
    QHash<QString, FileFingerprint> m_told; // by path: the state last told, or left alone
    QHash<QString, Pending> m_pending;
    bool m_stopped = false;
};
