#include "conversion/UnpackedRuntime.h"

#include "common/Failure.h"
#include "common/FileUtilities.h"
#include "common/HandlerSteps.h"
#include "common/Platform.h"
#include "common/StepTrap.h"
#include "conversion/PrivateTempFolder.h"
#include "conversion/RunFolder.h"
#include "conversion/RuntimeArchiveVersion.h"
#include "unzip/cUnzip.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

using Step = HandlerSteps::StartConverting;

namespace {

constexpr int ObjectNotSet = 91;
constexpr qint64 CopyChunk = qint64(1) << 20;
// Enough of the engine's own words to tell what went wrong, without a wall of text.
constexpr qsizetype MaxEngineMessages = 3;

enum class CopyStep { Reading, Writing };

Failure copyFailure(CopyStep step, const QString &path, const QString &reason)
{
    const QString text = step == CopyStep::Reading
        //: %1 a file (quoted), %2 the reason
        ? QCoreApplication::translate("UnpackedRuntime", "The converter runtime could not be read from %1: %2")
        //: %1 a file (quoted), %2 the reason
        : QCoreApplication::translate("UnpackedRuntime", "The converter runtime could not be copied to %1: %2");
    return Failure(Failure::DeviceIOError, text.arg(quoted(path), reason));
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
    : m_programFolder(programFolder.isEmpty() ? Platform::programFolder() : std::move(programFolder))
{
}

UnpackedRuntime::~UnpackedRuntime() = default;

QString UnpackedRuntime::archivePath() const
{
    return m_programFolder + Platform::Separator + archiveName();
}

QString UnpackedRuntime::runtimeFolder() const
{
    return m_run ? m_run->path() + QStringLiteral("/calibre") : QString();
}

QString UnpackedRuntime::workFolder() const
{
    return m_run ? m_run->path() : QString();
}

QString UnpackedRuntime::runId() const
{
    return m_run ? m_run->id() : QString();
}

QString UnpackedRuntime::privateFolder() const
{
    return PrivateTempFolder::path();
}

QString UnpackedRuntime::runFolder()
{
    const QString privateFolder = PrivateTempFolder::ensure();
    // Each run unpacks into a fresh folder of its own, so two copies of the program
    // never share a runtime, and nothing half-written by a killed run is reused.
    if (!m_run)
        m_run = RunFolder::create(privateFolder);
    return m_run->path();
}

QString UnpackedRuntime::archiveCopyPath()
{
    return runFolder() + QStringLiteral("/calibre.zip");
}

QString UnpackedRuntime::runtimeFolderPath()
{
    return runFolder() + QStringLiteral("/calibre");
}

void UnpackedRuntime::provision(StepTrap &trap)
{
    m_run.reset();
    m_archive.reset();
    m_unzip.reset();
    m_engineMessages.clear();
    m_haveCopy = false;
    m_refused = false;
    m_refusal.clear();

    trap.step(Step::OpenRuntimeArchive, [this] { openArchive(); });
    if (trap.test(Step::WriteArchiveCopy, [this] { return copyIsMissing(); }))
        trap.step(Step::WriteArchiveCopy, [this] { writeArchiveCopy(); });
    // Only the copy is needed from here on.
    m_archive.reset();
    // The converters run in the run's own folder; the program's current folder
    // stays where it was, so relative paths keep their meaning.
    trap.step(Step::MakeRunFolder, [this] {
        if (!m_refused)
            checked(&UnpackedRuntime::runFolder);
    });
    trap.step(Step::CreateUnzip, [this] {
        m_unzip = std::make_unique<cUnzip>();
        QObject::connect(m_unzip.get(), &cUnzip::Progress, m_unzip.get(), [this](qint32, const QString &message) {
            if (m_engineMessages.size() < MaxEngineMessages)
                m_engineMessages.append(message.trimmed());
        }, Qt::DirectConnection);
    });
    trap.step(Step::SetUnzipArchive, [this] {
        if (!m_refused)
            unzip().setZipFile(checked(&UnpackedRuntime::archiveCopyPath));
    });
    trap.step(Step::SetUnzipFolderNames, [this] { unzip().setUseFolderNames(true); });
    trap.step(Step::SetUnzipTarget, [this] {
        if (!m_refused)
            unzip().setUnzipFolder(checked(&UnpackedRuntime::runtimeFolderPath));
    });
    trap.step(Step::UnpackRuntime, [this] { unpack(); });
    trap.step(Step::RemoveArchiveCopy, [this] {
        if (!m_refused)
            removeFile(checked(&UnpackedRuntime::archiveCopyPath));
    });
    trap.step(Step::ReleaseUnzip, [this] { m_unzip.reset(); });
}

void UnpackedRuntime::remove(StepTrap &trap)
{
    trap.step(Step::RemoveRuntime, [this] {
        // Only this run's own folder goes; a refused private folder stays untouched.
        std::unique_ptr<RunFolder> run = std::move(m_run);
        if (run && !m_refused)
            run->remove();
    });
}

QString UnpackedRuntime::unavailableReason() const
{
    //: %1 why
    return m_refused ? tr("the converter runtime could not be unpacked (%1)").arg(m_refusal) : QString();
}

void UnpackedRuntime::openArchive()
{
    auto archive = std::make_unique<QFile>(archivePath());
    if (!archive->open(QIODevice::ReadOnly)) {
        const int number = archive->exists() ? int(Failure::PermissionDenied) : int(Failure::FileNotFound);
        //: %1 the archive (quoted), %2 the reason
        throw Failure(number, tr("The converter runtime archive %1 cannot be read: %2. Reinstall the program to restore it.")
                                  .arg(quoted(archivePath()), archive->errorString()));
    }
    RuntimeArchiveVersion::requireInstalledToolkit(archivePath());
    m_archive = std::move(archive);
}

bool UnpackedRuntime::copyIsMissing()
{
    if (pathExists(checked(&UnpackedRuntime::archiveCopyPath))) {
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
    Platform::yieldToEventLoop();
    const QString path = checked(&UnpackedRuntime::archiveCopyPath);
    if (pathExists(path)) {
        m_haveCopy = true;
        return;
    }

    // Written under a temporary name and renamed when complete, so a run that
    // ends in the middle never leaves a partial copy that the next run would take
    // as whole.
    QSaveFile copy(path);
    copy.setDirectWriteFallback(false);
    if (!copy.open(QIODevice::WriteOnly))
        throw copyFailure(CopyStep::Writing, path, copy.errorString());
    m_archive->seek(0);
    if (!copyInKernel(m_archive->handle(), copy.handle(), m_archive->size())) {
        // Back to the start of both, then through a small buffer.
        if (!m_archive->seek(0) || !copy.resize(0) || !copy.seek(0))
            throw copyFailure(CopyStep::Writing, path, copy.errorString());
        QByteArray buffer(CopyChunk, Qt::Uninitialized);
        for (;;) {
            const qint64 read = m_archive->read(buffer.data(), buffer.size());
            if (read < 0)
                throw copyFailure(CopyStep::Reading, archivePath(), m_archive->errorString());
            if (read == 0)
                break;
            if (copy.write(buffer.constData(), read) != read)
                throw copyFailure(CopyStep::Writing, path, copy.errorString());
        }
    }
    if (!copy.commit())
        throw copyFailure(CopyStep::Writing, path, copy.errorString());
    m_haveCopy = true;
}

void UnpackedRuntime::unpack()
{
    // Without a copy there is nothing to unpack; why was reported at 114 or 116.
    if (m_refused || !m_haveCopy)
        return;
    cUnzip &object = unzip();
    // Checked once more right before the engine writes below it.
    checked(&UnpackedRuntime::runFolder);
    if (object.Unzip())
        return;
    //: %1 the archive (quoted), %2 a folder (quoted)
    const QString description = m_engineMessages.isEmpty()
        ? tr("The converter runtime could not be unpacked from %1 into %2").arg(quoted(object.ZipFile()), quoted(object.UnzipFolder()))
        //: %1 the archive (quoted), %2 a folder (quoted), %3 the unpacking library's own messages (not translated)
        : tr("The converter runtime could not be unpacked from %1 into %2: %3")
              .arg(quoted(object.ZipFile()), quoted(object.UnzipFolder()), m_engineMessages.join(QStringLiteral("; ")));
    throw Failure(Failure::DeviceIOError, description);
}

cUnzip &UnpackedRuntime::unzip() const
{
    if (!m_unzip)
        throw Failure(ObjectNotSet, QCoreApplication::translate("Failure", "Object variable or With block variable not set"));
    return *m_unzip;
}

QString UnpackedRuntime::checked(QString (UnpackedRuntime::*lookup)())
{
    try {
        return (this->*lookup)();
    } catch (const Failure &failure) {
        if (!m_refused)
            m_refusal = failure.description();
        m_refused = true;
        throw;
    }
}
