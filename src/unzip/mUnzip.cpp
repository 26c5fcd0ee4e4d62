/*
 * Connects a host UnzipEventSink to the unzip engine that EngineLibrary supplies. RunEngine stores
 * the sink in process-wide state, fills a callback table and two name lists, hands UTF-8 copies of
 * the options to the engine's single entry point, and then copies back whatever paths the engine
 * changed. Each callback turns engine bytes into a QString, swaps folder separators and forwards
 * to the sink, and no host exception is let through to the engine. RunScope allows one run per
 * process at a time and clears the stored sink however the run ends.
 */
#include "unzip/mUnzip.h"

#include "common/Failure.h"
#include "common/FileUtilities.h"
#include "common/Platform.h"
#include "unzip/EngineLibrary.h"
#include "unzip/UnzipEventSink.h"

#include <QCoreApplication>
#include <QDateTime>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

namespace mUnzip {

namespace {

// The engine separates archive folders with "/"; texts the host sees use the
// platform's separator, which on Linux is the same.
constexpr QChar EngineSeparator = QLatin1Char('/');

// Entry names longer than a path cannot be meant; method names are short.
constexpr qsizetype EntryNameLimit = 4096;
constexpr qsizetype MethodNameLimit = 256;
// Bounds strnlen on the name in an overwrite prompt, so an unterminated name is read no further
// than this.
constexpr qsizetype ReplaceNameLimit = 32801;
constexpr qsizetype PasswordLimit = 254;

// Process-wide state of the run in progress.
UnzipEventSink *CurrentUnzip = nullptr;
// Once the user cancels or gives a blank password, later password callbacks decline without asking
// again; RunEngine resets it for each run.
bool PasswordDeclined = false;
// RunScope exchanges this, so a second call made while a run is active sees true and is refused.
std::atomic<bool> RunInProgress {false};

// Null gives an empty string; otherwise exactly count bytes are decoded, including any NULs inside
// them.
QString textOfBytes(const char *bytes, qsizetype count)
{
    return bytes ? QString::fromUtf8(bytes, count) : QString();
}

// For example "a/b\0junk" becomes "a/b"; text without a NUL is returned whole.
QString endAtNul(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

// A NUL-terminated engine text, reading no more than limit bytes.
QString textOfString(const char *bytes, qsizetype limit)
{
    if (!bytes)
        return QString();
    return QString::fromUtf8(bytes, qsizetype(strnlen(bytes, size_t(limit))));
}

// Strips only the space character, not tabs or other whitespace.
QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

// Messages shorter than 2 or longer than 1023 bytes are dropped by printMessage and checkCancel.
bool isMessageLength(uint32_t count)
{
    return count >= 2 && count <= 1023;
}

int32_t printMessage(const char *bytes, uint32_t count)
{
    try {
        if (isMessageLength(count) && CurrentUnzip) {
            QString text = textOfBytes(bytes, qsizetype(count));
            ReplaceSeparators(text, EngineSeparator, Platform::Separator);
            CurrentUnzip->raiseProgress(text);
        }
    } catch (...) {
        // The host's failure must not reach the engine.
    }
    return 0;
}

int32_t confirmReplace(char *name)
{
    // The answer stays "no" when there is no sink or the sink throws; otherwise the sink sets it
    // through the reference.
    qint32 response = UNZIP_REPLACE_NO;
    try {
        QString text = textOfString(name, ReplaceNameLimit);
        ReplaceSeparators(text, EngineSeparator, Platform::Separator);
        if (CurrentUnzip)
            CurrentUnzip->raiseOverwritePrompt(text, response);
    } catch (...) {
    }
    return response;
}

// Returns 0 after copying a password into buffer, 1 to decline.
int32_t supplyPassword(char *buffer, int32_t size, const char *, const char *)
{
    if (PasswordDeclined)
        return 1;
    QString password;
    bool cancel = false;
    try {
        if (CurrentUnzip)
            CurrentUnzip->raisePasswordRequest(password, cancel);
    } catch (...) {
    }
    try {
        password = trimBlanks(password);
        if (password.isEmpty() || cancel) {
            PasswordDeclined = true;
            return 1;
        }
        // At most 254 bytes, and never more than the buffer the engine declares;
        // a cut never splits a character.
        const QByteArray bytes = password.toUtf8();
        // One byte of the declared size is kept back, so size 100 allows 99 bytes; a size of 1
        // leaves no room and declines without setting PasswordDeclined.
        const qsizetype room = size > 0 ? std::min<qsizetype>(PasswordLimit, size - 1) : PasswordLimit;
        qsizetype length = std::min(bytes.size(), room);
        // Example: "a" followed by 150 "é" is 301 bytes; length 254 lands on the second byte of an
        // "é", so it steps back to 253 and copies 253 bytes.
        while (length > 0 && length < bytes.size() && (uchar(bytes.at(length)) & 0xc0) == 0x80)
            --length;
        if (length <= 0 || !buffer)
            return 1;
        std::memcpy(buffer, bytes.constData(), size_t(length));
        return 0;
    } catch (...) {
        return 1;
    }
}

// Splits the listed name into folder and leaf, keeps only the low 16 bits of ratio, and passes bit
// 0x40 of encryption as the encrypted flag.
void receiveDirectoryEntry(uint32_t, uint32_t size, uint32_t ratio, uint32_t month, uint32_t day, uint32_t year,
                           uint32_t hour, uint32_t minute, char, const char *name, const char *method, uint32_t crc,
                           char encryption)
{
    try {
        QString entryName = textOfString(name, EntryNameLimit);
        QString folder;
        SplitEntryName(entryName, folder);
        const QDateTime date(QDate(quint16(year), quint16(month), quint16(day)),
                             QTime(quint16(hour), quint16(minute), 0));
        const QString methodName = textOfString(method, MethodNameLimit);
        if (CurrentUnzip)
            CurrentUnzip->addDirectoryEntry(entryName, folder, date, qint32(size), crc,
                                            (uchar(encryption) & 0x40) != 0, qint16(ratio & 0xffff), methodName);
    } catch (...) {
    }
}

// Converts separators the other way from printMessage (platform to engine) and returns 1 when the
// sink asks to cancel.
int32_t checkCancel(const char *bytes, uint32_t count)
{
    bool cancel = false;
    try {
        if (isMessageLength(count) && CurrentUnzip) {
            QString text = endAtNul(textOfBytes(bytes, qsizetype(count)));
            ReplaceSeparators(text, Platform::Separator, EngineSeparator);
            CurrentUnzip->raiseCancel(text, cancel);
        }
    } catch (...) {
    }
    return cancel ? 1 : 0;
}

// A name list in the engine's form: the names in slots 0 to n-1, an empty
// string in slot n, the rest null.
class EngineNameList
{
public:
    EngineNameList(qint32 count, const QStringList &names)
        : m_list(std::make_unique<NameList>())
    {
        // Every name the count asks for must exist in names, and there must be room for the empty
        // terminator slot after them.
        if (count < 0 || count > UNZIP_MAX_NAMES || count > names.size())
            throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        m_bytes.reserve(size_t(count) + 1);
        for (qint32 k = 0; k < count; ++k)
            m_bytes.push_back(names.at(k).toUtf8());
        m_bytes.emplace_back();
        // Slots are pointed at only after m_bytes is fully built, so no later growth can move the
        // bytes they point to.
        for (size_t slot = 0; slot < m_bytes.size(); ++slot)
            m_list->Names[slot] = m_bytes[slot].data();
    }

    NameList *list() { return m_list.get(); }

private:
    // Owns the UTF-8 bytes that the slots point into, so the list must outlive the engine call.
    std::vector<QByteArray> m_bytes;
    std::unique_ptr<NameList> m_list;
};

// Marks the one run of the process and forgets its object when the run ends,
// however it ends: no callback is expected outside a run.
class RunScope
{
public:
    // exchange returns the previous value, so only the caller that found no run in progress
    // becomes the owner.
    RunScope()
        : m_owner(!RunInProgress.exchange(true))
    {
    }
    RunScope(const RunScope &) = delete;
    RunScope &operator=(const RunScope &) = delete;
    ~RunScope()
    {
        // A refused scope leaves the state alone, so it cannot clear the sink of the run that is
        // still going.
        if (m_owner) {
            CurrentUnzip = nullptr;
            RunInProgress = false;
        }
    }
    bool owner() const { return m_owner; }

private:
    bool m_owner;
};

Failure bridgeFailure(int number, const QString &description)
{
    return Failure(number, description, FailureSource());
}

} // namespace

// Returns two past the last separator replaced, or 1 when there is none; for "a/b/c" the
// separators are at 1 and 3, so it returns 5.
qsizetype ReplaceSeparators(QString &text, QChar from, QChar to)
{
    qsizetype after = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == from) {
            text[i] = to;
            after = i + 2;
        }
    }
    return after;
}

void SplitEntryName(QString &text, QString &folder)
{
    text = endAtNul(text);
    const qsizetype p = ReplaceSeparators(text, EngineSeparator, Platform::Separator);
    // With p = 5 for "a/b/c", folder becomes the first three characters ("a/b" with platform
    // separators) and text becomes "c"; with no separator the folder is left unchanged.
    if (p >= 2) {
        folder = text.left(p - 2);
        text = text.mid(p - 1);
    }
}

QString FailureSource()
{
    QString program;
    if (QCoreApplication::instance())
        program = withoutExtension(fileNameOf(QCoreApplication::applicationFilePath()));
    // Without an application instance or a usable file name, a fixed program name is used.
    if (program.isEmpty())
        program = QStringLiteral("Quorvane");
    return program + QStringLiteral(".VBUnzip");
}

qint32 RunEngine(UnzipEventSink &object, UnzipOptionsRecord &options, qint32 inclusionCount,
                 const QStringList &inclusionNames, qint32 exclusionCount, const QStringList &exclusionNames)
{
    // Created outside the try block so that its destructor also runs when a Failure is thrown.
    RunScope scope;
    try {
        if (!scope.owner())
            throw Failure(Failure::InvalidProcedureCall, QStringLiteral("The unzip engine is already running"));
        CurrentUnzip = &object;

        UnzipCallbacks callbacks {};
        callbacks.Print = printMessage;
        callbacks.Sound = nullptr;
        callbacks.Replace = confirmReplace;
        callbacks.Password = supplyPassword;
        callbacks.DirectoryEntry = receiveDirectoryEntry;
        callbacks.Service = checkCancel;

        EngineNameList inclusion(inclusionCount, inclusionNames);
        EngineNameList exclusion(exclusionCount, exclusionNames);
        PasswordDeclined = false;

        // These locals keep alive the bytes that engineOptions points to until the engine returns.
        QByteArray archivePath = options.ArchivePath.toUtf8();
        QByteArray extractFolder = options.ExtractFolder.toUtf8();
        UnzipOptions engineOptions = options.Values;
        engineOptions.ArchivePath = archivePath.data();
        engineOptions.ExtractFolder = extractFolder.data();

        const WizSingleEntryUnzipFunction unzip = EngineLibrary::unzipEntryPoint();
        const qint32 status = unzip(inclusionCount, inclusion.list(), exclusionCount, exclusion.list(),
                                    &engineOptions, &callbacks);

        // Whatever the engine changed becomes visible in the object's properties.
        options.ArchivePath = engineOptions.ArchivePath ? QString::fromUtf8(engineOptions.ArchivePath) : QString();
        options.ExtractFolder =
            engineOptions.ExtractFolder ? QString::fromUtf8(engineOptions.ExtractFolder) : QString();
        // The pointers are cleared before the copy back, so options.Values keeps no pointer into
        // the local buffers that are freed on return.
        engineOptions.ArchivePath = nullptr;
        engineOptions.ExtractFolder = nullptr;
        options.Values = engineOptions;
        return status;
    } catch (const Failure &failure) {
        throw bridgeFailure(failure.number(), failure.description());
    } catch (const std::bad_alloc &) {
        // Memory exhaustion is reported as failure number 7 with the same source as other
        // failures.
        throw bridgeFailure(7, QStringLiteral("Out of memory"));
    }
}

void QueryVersion(qint32 &major, qint32 &minor, qint32 &revision, QString &extraInfo)
{
    try {
        EngineVersion version {};
        version.StructLength = sizeof(EngineVersion);
        // Each text field is filled with blanks except its last byte, which the {} initialisation
        // left zero, so it stays terminated even if the engine writes nothing there.
        std::memset(version.BetaLevel, ' ', sizeof version.BetaLevel - 1);
        std::memset(version.Date, ' ', sizeof version.Date - 1);
        std::memset(version.LibraryVersion, ' ', sizeof version.LibraryVersion - 1);
        EngineLibrary::versionEntryPoint()(&version);
        // The beta level is read only up to its first NUL and padded with blanks to at least ten
        // characters.
        extraInfo = QString::fromUtf8(version.BetaLevel, qsizetype(strnlen(version.BetaLevel, sizeof version.BetaLevel)))
                        .leftJustified(10, QLatin1Char(' '));
        major = version.VersionBlock4[0];
        minor = version.VersionBlock4[1];
        revision = version.VersionBlock4[2];
    } catch (const Failure &failure) {
        throw bridgeFailure(failure.number(), failure.description());
    }
}

} // namespace mUnzip
