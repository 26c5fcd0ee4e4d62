#include "conversion/RunFolder.h"

#include "common/Failure.h"
#include "common/FileUtilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

const QString Prefix = QStringLiteral("run-");
// Held shared while a run makes and locks its folder, exclusively while dead runs
// are cleared, so a folder is never taken for dead in the moment between its
// creation and its lock.
const QString GuardName = QStringLiteral(".runs.lock");

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

enum class Failed { Making, Locking };

// error is errno as it was right after the failure.
Failure runFolderFailure(Failed what, const QString &path, int error)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    //: %1 a folder, %2 the system's reason
    return Failure(Failure::DeviceIOError, what == Failed::Making
                       ? QCoreApplication::translate("RunFolder", "The run folder could not be made in \"%1\": %2").arg(path, reason)
                       //: %1 a folder, %2 the system's reason
                       : QCoreApplication::translate("RunFolder", "The run folder could not be locked in \"%1\": %2").arg(path, reason));
}

// An open descriptor that closes itself.
class Handle
{
public:
    explicit Handle(int fd = -1) : m_fd(fd) {}
    ~Handle() { reset(); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

int openGuard(const QString &privateFolder)
{
    return ::open(native(privateFolder + QLatin1Char('/') + GuardName).constData(),
                  O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

int lockRetrying(int fd, int operation)
{
    int result;
    do
        result = ::flock(fd, operation);
    while (result != 0 && errno == EINTR);
    return result;
}

// The run folder opened as a folder (never through a link), or -1.
int openRunFolder(const QString &path)
{
    return ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool isRunFolderName(const QString &name)
{
    return name.startsWith(Prefix) && name.size() > Prefix.size();
}

} // namespace

RunFolder::RunFolder(QString path, QString id, int lockHandle)
    : m_path(std::move(path))
    , m_id(std::move(id))
    , m_lock(lockHandle)
{
}

RunFolder::~RunFolder()
{
    if (m_lock >= 0)
        ::close(m_lock);
}

std::unique_ptr<RunFolder> RunFolder::create(const QString &privateFolder)
{
    removeAbandoned(privateFolder);

    Handle guard(openGuard(privateFolder));
    if (guard.get() < 0 || lockRetrying(guard.get(), LOCK_SH) != 0)
        throw runFolderFailure(Failed::Making, privateFolder, errno);

    QByteArray pattern = native(privateFolder + QLatin1Char('/') + Prefix + QStringLiteral("XXXXXX"));
    if (!::mkdtemp(pattern.data()))
        throw runFolderFailure(Failed::Making, privateFolder, errno);
    const QString path = QFile::decodeName(pattern);
    Handle folder(openRunFolder(path));
    if (folder.get() < 0 || lockRetrying(folder.get(), LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::rmdir(pattern.constData());
        throw runFolderFailure(Failed::Locking, privateFolder, error);
    }
    const QString id = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1 + Prefix.size());
    return std::unique_ptr<RunFolder>(new RunFolder(path, id, folder.release()));
}

void RunFolder::remove()
{
    if (m_path.isEmpty())
        return;
    // Deleted while still locked, so no other run takes it for abandoned half-way.
    deleteFolderTree(m_path);
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}

int RunFolder::removeAbandoned(const QString &privateFolder)
{
    Handle guard(openGuard(privateFolder));
    if (guard.get() < 0 || lockRetrying(guard.get(), LOCK_EX) != 0)
        return 0;

    int removed = 0;
    const QStringList names = QDir(privateFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!isRunFolderName(name))
            continue;
        const QString path = privateFolder + QLatin1Char('/') + name;
        Handle folder(openRunFolder(path));
        if (folder.get() < 0)
            continue;
        struct stat info {};
        if (::fstat(folder.get(), &info) != 0 || info.st_uid != ::geteuid())
            continue;
        if (lockRetrying(folder.get(), LOCK_EX | LOCK_NB) != 0)
            continue; // a living run holds it
        try {
            deleteFolderTree(path);
            ++removed;
        } catch (const Failure &) {
            // What cannot be removed now is tried again by the next run.
        }
    }
    return removed;
}

bool RunFolder::isAlive(const QString &privateFolder, const QString &id)
{
    if (id.isEmpty() || id.contains(QLatin1Char('/')))
        return false;
    Handle folder(openRunFolder(privateFolder + QLatin1Char('/') + Prefix + id));
    if (folder.get() < 0)
        return false;
    if (lockRetrying(folder.get(), LOCK_EX | LOCK_NB) == 0)
        return false;
    return errno == EWOULDBLOCK;
}
