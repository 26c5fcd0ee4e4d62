/*
 * Keeps one archive's path, options and entry table, and runs the engine through mUnzip::RunEngine
 * with itself as the event sink. Directory runs the engine in list mode, and each reported entry
 * is appended to the table through addDirectoryEntry. The host may then clear FileSelected on
 * entries, and Unzip turns the remaining selection into the engine's name list. Because setZipFile
 * empties the table and Directory only appends, the order of calls is setZipFile, Directory,
 * selection, then Unzip. The other four callbacks are passed on as signals with their in-out
 * arguments.
 */
#include "unzip/cUnzip.h"

#include "common/Failure.h"
#include "common/Platform.h"
#include "unzip/mUnzip.h"

#include <limits>

namespace {

const QString &oneNul()
{
    // A text of one NUL character, treated as an empty name both in what goes to the engine and in
    // names that come back.
    static const QString text(1, QChar(0));
    return text;
}

// Booleans are kept as the absolute value of the given boolean: 1 or 0.
int32_t storedBoolean(bool state)
{
    return state ? 1 : 0;
}

} // namespace

cUnzip::cUnzip(QObject *parent)
    : QObject(parent)
{
}

// Each boolean reader treats any nonzero stored value as true.
bool cUnzip::ExtractOnlyNewer() const { return m_options.Values.ExtractOnlyNewer != 0; }
void cUnzip::setExtractOnlyNewer(bool bState) { m_options.Values.ExtractOnlyNewer = storedBoolean(bState); }
bool cUnzip::SpaceToUnderScore() const { return m_options.Values.SpaceToUnderScore != 0; }
void cUnzip::setSpaceToUnderScore(bool bState) { m_options.Values.SpaceToUnderScore = storedBoolean(bState); }
bool cUnzip::PromptToOverwrite() const { return m_options.Values.PromptToOverwrite != 0; }
void cUnzip::setPromptToOverwrite(bool bState) { m_options.Values.PromptToOverwrite = storedBoolean(bState); }
qint32 cUnzip::MessageLevel() const { return m_options.Values.MessageLevel; }
void cUnzip::setMessageLevel(qint32 eLevel) { m_options.Values.MessageLevel = eLevel; }
bool cUnzip::TestZip() const { return m_options.Values.TestZip != 0; }
void cUnzip::setTestZip(bool bState) { m_options.Values.TestZip = storedBoolean(bState); }
bool cUnzip::UseFolderNames() const { return m_options.Values.UseFolderNames != 0; }
void cUnzip::setUseFolderNames(bool bState) { m_options.Values.UseFolderNames = storedBoolean(bState); }
bool cUnzip::OverwriteExisting() const { return m_options.Values.OverwriteExisting != 0; }
void cUnzip::setOverwriteExisting(bool bState) { m_options.Values.OverwriteExisting = storedBoolean(bState); }
bool cUnzip::ConvertCRToCRLF() const { return m_options.Values.ConvertCRToCRLF != 0; }
void cUnzip::setConvertCRToCRLF(bool bState) { m_options.Values.ConvertCRToCRLF = storedBoolean(bState); }
bool cUnzip::CaseSensitiveFileNames() const { return m_options.Values.CaseSensitiveFileNames != 0; }
void cUnzip::setCaseSensitiveFileNames(bool bState)
{
    m_options.Values.CaseSensitiveFileNames = storedBoolean(bState);
}

qint32 cUnzip::FileCount() const
{
    return m_fileCount;
}

const ArchiveEntry &cUnzip::entryAt(qint32 lIndex) const
{
    // Indexes count from 1, so index 1 reads m_entries[0]; 0 or anything past FileCount throws.
    if (lIndex < 1 || lIndex > m_fileCount)
        throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return m_entries.at(lIndex - 1);
}

QString cUnzip::Filename(qint32 lIndex) const { return entryAt(lIndex).Filename; }
QString cUnzip::FileDirectory(qint32 lIndex) const { return entryAt(lIndex).FileDirectory; }
qint32 cUnzip::FileSize(qint32 lIndex) const { return entryAt(lIndex).FileSize; }
qint32 cUnzip::FileCompressionRatio(qint32 lIndex) const { return entryAt(lIndex).FileCompressionRatio; }
QDateTime cUnzip::FileDate(qint32 lIndex) const { return entryAt(lIndex).FileDate; }
quint32 cUnzip::FileCRC(qint32 lIndex) const { return entryAt(lIndex).FileCRC; }
QString cUnzip::FileCompressionMethod(qint32 lIndex) const { return entryAt(lIndex).FileCompressionMethod; }
bool cUnzip::FileEncrypted(qint32 lIndex) const { return entryAt(lIndex).FileEncrypted; }
bool cUnzip::FileSelected(qint32 lIndex) const { return entryAt(lIndex).FileSelected; }

void cUnzip::setFileSelected(qint32 lIndex, bool bState)
{
    // Called only for its range check, so an invalid index throws before anything is written.
    entryAt(lIndex);
    m_entries[lIndex - 1].FileSelected = bState;
}

qint32 cUnzip::FilePackedSize(qint32 lIndex) const
{
    const ArchiveEntry &entry = entryAt(lIndex);
    // The product is formed in 64 bits so the overflow check can see it: size 1000 with ratio 40
    // gives 40000, reported as 400.
    const qint64 product = qint64(entry.FileSize) * qint64(entry.FileCompressionRatio);
    if (product < std::numeric_limits<qint32>::min() || product > std::numeric_limits<qint32>::max())
        throw Failure(Failure::Overflow, QStringLiteral("Overflow"));
    return qint32(product / 100);
}

qint32 cUnzip::Directory()
{
    // The archive path is copied into the options on each run, so a setZipFile between runs takes
    // effect at the next one.
    m_options.ArchivePath = m_zipFile;
    m_options.ExtractFolder = oneNul(); // the engine sees an empty folder name
    // Both runs share one options record, which is why Unzip sets this back to 0.
    m_options.Values.ListOnly = 1;
    // Empty inclusion and exclusion lists are passed.
    return mUnzip::RunEngine(*this, m_options, 0, QStringList(), 0, QStringList());
}

bool cUnzip::Unzip()
{
    // Without an archive path, the engine is not run at all.
    if (m_zipFile.isEmpty())
        return false;

    // One "folder/name" path is built for each selected entry, in the engine's form.
    QStringList names;
    for (qint32 i = 0; i < m_fileCount; ++i) {
        const ArchiveEntry &entry = m_entries.at(i);
        if (entry.FileSelected)
            names.append(entryPath(entry.FileDirectory, entry.Filename));
    }
    // Every entry selected is the same as none named: the whole archive.
    if (names.size() == m_fileCount)
        names.clear();

    m_options.ArchivePath = m_zipFile;
    m_options.ExtractFolder = m_unzipFolder;
    m_options.Values.ListOnly = 0;
    // The count is capped at the largest qint32, since the engine takes a 32-bit count.
    const qint32 count = qint32(qMin<qsizetype>(names.size(), std::numeric_limits<qint32>::max()));
    // Only status 0 counts as success, so a warning status such as skipped entries also gives
    // false.
    return mUnzip::RunEngine(*this, m_options, count, names, 0, QStringList()) == 0;
}

void cUnzip::setUnzipFolder(const QString &sFolder)
{
    m_unzipFolder = sFolder;
}

QString cUnzip::UnzipFolder() const
{
    return m_unzipFolder;
}

QString cUnzip::ZipFile() const
{
    return m_zipFile;
}

void cUnzip::setZipFile(const QString &sFile)
{
    m_zipFile = sFile;
    // Count and table are reset together, since a new archive makes the old listing meaningless.
    m_fileCount = 0;
    m_entries.clear();
}

void cUnzip::GetVersion(qint32 &lMajor, qint32 &lMinor, qint32 &lRevision, QDateTime &, QString &sExtraInfo)
{
    // The date argument is not passed on, so it keeps whatever the caller put in.
    mUnzip::QueryVersion(lMajor, lMinor, lRevision, sExtraInfo);
}

void cUnzip::addDirectoryEntry(const QString &name, const QString &folder, const QDateTime &date, qint32 size,
                               quint32 crc, bool encrypted, qint32 ratio, const QString &method)
{
    // Folder entries arrive without a name and are not listed.
    if (name.isEmpty() || name == oneNul())
        return;
    ArchiveEntry entry;
    entry.Filename = name;
    entry.FileDirectory = folder;
    entry.FileDate = date;
    entry.FileSize = size;
    entry.FileCRC = crc;
    entry.FileEncrypted = encrypted;
    entry.FileCompressionRatio = ratio;
    entry.FileCompressionMethod = method;
    entry.FileSelected = true;
    m_entries.append(entry);
    // m_fileCount is kept equal to the size of m_entries; entryAt and Unzip rely on that.
    ++m_fileCount;
}

void cUnzip::raiseOverwritePrompt(const QString &name, qint32 &response)
{
    emit OverwritePrompt(name, response);
}

void cUnzip::raiseProgress(const QString &message)
{
    // The count is always 1, one message per callback.
    emit Progress(1, message);
}

void cUnzip::raiseCancel(const QString &message, bool &cancel)
{
    emit Cancel(message, cancel);
}

void cUnzip::raisePasswordRequest(QString &password, bool &cancel)
{
    emit PasswordRequest(password, cancel);
}

QString cUnzip::entryPath(const QString &folder, const QString &name)
{
    // A top-level entry is named by its file name alone; otherwise folder "docs" and name "a.txt"
    // give "docs/a.txt".
    if (folder.isEmpty() || folder == oneNul())
        return name;
    QString path = folder + QLatin1Char('/') + name;
    // The engine's names use "/" whatever the platform's separator is.
    path.replace(Platform::Separator, QLatin1Char('/'));
    return path;
}
