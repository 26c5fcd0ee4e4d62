#pragma once

#include <QString>

#include <memory>

// One conversion run's own folder inside the user's private temporary folder:
// "run-XXXXXX", made fresh for every run (mode 0700, like mkdtemp) and locked for
// as long as the run lives. Two copies of the program therefore never unpack into,
// or delete, each other's runtime, and a folder whose lock nobody holds was left by
// a run that died and can be removed safely.
class RunFolder
{
public:
    // Removes the folders of dead runs, then makes and locks a new one inside
    // privateFolder (which the caller has checked). A Failure when it cannot.
    static std::unique_ptr<RunFolder> create(const QString &privateFolder);

    // Releases the lock; the folder itself stays unless remove() was called.
    ~RunFolder();
    RunFolder(const RunFolder &) = delete;
    RunFolder &operator=(const RunFolder &) = delete;

    QString path() const { return m_path; }
    // The random part of the name; in-progress files of this run carry it.
    QString id() const { return m_id; }

    // Deletes the folder with everything in it and releases the lock.
    void remove();

    // Deletes every run folder inside privateFolder whose run is gone. Returns how
    // many were removed.
    static int removeAbandoned(const QString &privateFolder);
    // True while the run with this id holds its folder's lock.
    static bool isAlive(const QString &privateFolder, const QString &id);

private:
    RunFolder(QString path, QString id, int lockHandle);

    QString m_path;
    QString m_id;
    int m_lock = -1;
};
