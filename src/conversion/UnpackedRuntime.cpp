#include "UnpackedRuntime.h"

#include "Failure.h"
#include "FileUtilities.h"
#include "Platform.h"
#include "PrivateTempFolder.h"
#include "RuntimeArchiveVersion.h"
#include "StepTrap.h"
#include "cUnzip.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

constexpr int ObjectNotSet = 91;
constexpr qint64 CopyChunk = qint64(1) << 20;
// Enough of the engine's own words to tell what went wrong, without a wall of text.
constexpr qsizetype MaxEngineMessages = 3;

QString quoted(const QString &path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

Failure copyFailure(const QString &what, const QString &path, const QString &reason)
{
    return Failure(Failure::DeviceIOError, QStringLiteral("The converter runtime could not be ") + what + QLatin1Char(' ')
                                               + quoted(path) + QStringLiteral(": ") + reason);
}

// In the kernel where it can: no user-space buffer, and no slower than cp.
bool copyInKernel(int from, int to, qint64 size)
{
    qint64 left = size;
    while (left > 0) {
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, size_t(std::min(left, CopyChunk * 64)), 0);
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied <= 0)
            return false;
        left -= copied;
    }
    return true;
}

} // namespace

UnpackedRuntime::UnpackedRuntime(QString programFolder)
    : m_programFolder(programFolder.isEmpty() ? Platform::ProgramFolder() : std::move(programFolder))
{
}

UnpackedRuntime::~UnpackedRuntime() = default;

QString UnpackedRuntime::archivePath() const
{
    return m_programFolder + Platform::Separator + archiveName();
}

QString UnpackedRuntime::RuntimeFolder() const
{
    return PrivateTempFolder::RuntimeFolderPath();
}

void UnpackedRuntime::provision(StepTrap &trap)
{
    m_archive.reset();
    m_unzip.reset();
    m_engineMessages.clear();
    m_haveCopy = false;
    m_refused = false;
    m_refusal.clear();

    trap.step(114, [this] { openArchive(); });
    if (trap.test(116, [this] { return copyIsMissing(); }))
        trap.step(116, [this] { writeArchiveCopy(); });
    // Only the copy is needed from here on.
    m_archive.reset();
    trap.step(118, [this] {
        if (!QDir::setCurrent(m_programFolder))
            throw Failure(Failure::PathNotFound, QStringLiteral("Path not found: ") + m_programFolder);
    });
    trap.step(120, [this] {
        m_unzip = std::make_unique<cUnzip>();
        QObject::connect(m_unzip.get(), &cUnzip::Progress, m_unzip.get(), [this](qint32, const QString &message) {
            if (m_engineMessages.size() < MaxEngineMessages)
                m_engineMessages.append(message.trimmed());
        }, Qt::DirectConnection);
    });
    trap.step(122, [this] {
        if (!m_refused)
            unzip().setZipFile(checked(&PrivateTempFolder::ArchiveCopyPath));
    });
    trap.step(124, [this] { unzip().setUseFolderNames(true); });
    trap.step(126, [this] {
        if (!m_refused)
            unzip().setUnzipFolder(checked(&PrivateTempFolder::RuntimeFolderPath));
    });
    trap.step(128, [this] { unpack(); });
    trap.step(130, [this] {
        if (!m_refused)
            RemoveFile(checked(&PrivateTempFolder::ArchiveCopyPath));
    });
    trap.step(132, [this] { m_unzip.reset(); });
}

void UnpackedRuntime::remove(StepTrap &trap)
{
    trap.step(180, [this] {
        // Nothing was unpacked into a folder that was refused, and it stays untouched.
        if (!m_refused)
            DeleteFolderTree(checked(&PrivateTempFolder::RuntimeFolderPath));
    });
}

QString UnpackedRuntime::unavailableReason() const
{
    return m_refused ? QStringLiteral("the converter runtime could not be unpacked (") + m_refusal + QLatin1Char(')')
                     : QString();
}

void UnpackedRuntime::openArchive()
{
    auto archive = std::make_unique<QFile>(archivePath());
    if (!archive->open(QIODevice::ReadOnly)) {
        const int number = archive->exists() ? int(Failure::PermissionDenied) : int(Failure::FileNotFound);
        throw Failure(number, QStringLiteral("The converter runtime archive ") + quoted(archivePath())
                                  + QStringLiteral(" cannot be read: ") + archive->errorString()
                                  + QStringLiteral(". Reinstall the program to restore it."));
    }
    RuntimeArchiveVersion::requireInstalledToolkit(archivePath());
    m_archive = std::move(archive);
}

bool UnpackedRuntime::copyIsMissing()
{
    if (PathExists(checked(&PrivateTempFolder::ArchiveCopyPath))) {
        // A copy left by a run that ended early is taken as it is.
        m_haveCopy = true;
        return false;
    }
    return true;
}

void UnpackedRuntime::writeArchiveCopy()
{
    // A refused folder and a missing archive have been reported already.
    if (m_refused || !m_archive)
        return;
    Platform::YieldToEventLoop();
    const QString path = checked(&PrivateTempFolder::ArchiveCopyPath);
    if (PathExists(path)) {
        m_haveCopy = true;
        return;
    }

    // Written under a temporary name and renamed when complete, so a run that
    // ends in the middle never leaves a partial copy that the next run would take
    // as whole.
    QSaveFile copy(path);
    copy.setDirectWriteFallback(false);
    if (!copy.open(QIODevice::WriteOnly))
        throw copyFailure(QStringLiteral("copied to"), path, copy.errorString());
    m_archive->seek(0);
    if (!copyInKernel(m_archive->handle(), copy.handle(), m_archive->size())) {
        // Back to the start of both, then through a small buffer.
        if (!m_archive->seek(0) || !copy.resize(0) || !copy.seek(0))
            throw copyFailure(QStringLiteral("copied to"), path, copy.errorString());
        QByteArray buffer(CopyChunk, Qt::Uninitialized);
        for (;;) {
            const qint64 read = m_archive->read(buffer.data(), buffer.size());
            if (read < 0)
                throw copyFailure(QStringLiteral("read from"), archivePath(), m_archive->errorString());
            if (read == 0)
                break;
            if (copy.write(buffer.constData(), read) != read)
                throw copyFailure(QStringLiteral("copied to"), path, copy.errorString());
        }
    }
    if (!copy.commit())
        throw copyFailure(QStringLiteral("copied to"), path, copy.errorString());
    m_haveCopy = true;
}

void UnpackedRuntime::unpack()
{
    // Without a copy there is nothing to unpack; why was reported at 114 or 116.
    if (m_refused || !m_haveCopy)
        return;
    cUnzip &object = unzip();
    // Checked once more right before the engine writes below it.
    checked(&PrivateTempFolder::Ensure);
    if (object.Unzip())
        return;
    QString description = QStringLiteral("The converter runtime could not be unpacked from ") + quoted(object.ZipFile())
        + QStringLiteral(" into ") + quoted(object.UnzipFolder());
    if (!m_engineMessages.isEmpty())
        description += QStringLiteral(": ") + m_engineMessages.join(QStringLiteral("; "));
    throw Failure(Failure::DeviceIOError, description);
}

cUnzip &UnpackedRuntime::unzip() const
{
    if (!m_unzip)
        throw Failure(ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    return *m_unzip;
}

QString UnpackedRuntime::checked(QString (*lookup)())
{
    try {
        return lookup();
    } catch (const Failure &failure) {
        if (!m_refused)
            m_refusal = failure.description();
        m_refused = true;
        throw;
    }
}
