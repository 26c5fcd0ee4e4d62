#include "FolderScan.h"

#include "DirectoryReader.h"
#include "ErrorReport.h"
#include "Failure.h"
#include "FileUtilities.h"
#include "InputList.h"
#include "Platform.h"
#include "ScanYield.h"
#include "StepTrap.h"
#include "WildcardPattern.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

constexpr int HiddenArchive = Platform::Hidden | Platform::Archive;                        // 34
constexpr int HiddenSystemFolder = Platform::Hidden | Platform::System | Platform::Directory; // 22
constexpr int HiddenSystemFolderLink = HiddenSystemFolder | Platform::ReparsePoint;         // 1046

Failure listingFailure(int error, const QString &folder)
{
    if (error == EACCES || error == EPERM)
        return Failure(Failure::PermissionDenied, QStringLiteral("Permission denied: ") + folder);
    if (error == ENOENT || error == ENOTDIR)
        return Failure(Failure::PathNotFound, QStringLiteral("Path not found: ") + folder);
    return Failure(Failure::DeviceIOError, QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral(": ") + folder);
}

bool isDeniedOrMissing(int error)
{
    return error == EACCES || error == EPERM || error == ENOENT || error == ENOTDIR;
}

bool tooLong(const QString &path)
{
    return QFile::encodeName(path).size() >= MaximumPathLength;
}

// Folders marked hidden + system (with or without the link bit) are never entered,
// unless they are the root.
bool mayEnter(const QString &folder)
{
    if (Platform::IsRootFolder(folder))
        return true;
    const int attributes = Platform::FileAttributes(folder);
    return attributes != HiddenSystemFolder && attributes != HiddenSystemFolderLink;
}

// The real subfolder entries of a folder. An entry that is a symbolic link is no
// subfolder, so a link cycle can never make the scan run away.
bool isRealFolder(const DirectoryReader &reader, const QByteArray &nativeFolder)
{
    switch (reader.kind()) {
    case DirectoryReader::Kind::Folder:
        return true;
    case DirectoryReader::Kind::Link:
    case DirectoryReader::Kind::Other:
        return false;
    case DirectoryReader::Kind::Unknown:
        break;
    }
    struct stat info {};
    const QByteArray path = nativeFolder + reader.name();
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Lists the direct subfolders of one collection entry into newFolders; false when
// the entry could not be listed because access was denied or it is gone.
bool listSubfolders(const QString &entry, QStringList &newFolders)
{
    const QByteArray nativeEntry = QFile::encodeName(entry);
    DirectoryReader reader(nativeEntry);
    while (reader.next()) {
        if (!isRealFolder(reader, nativeEntry))
            continue;
        ScanYield::YieldWhenDue();
        const QByteArray nativeName(reader.name());
        if (nativeName.size() >= MaximumPathLength || HasBadNameChars(nativeName))
            continue;
        newFolders.append(entry + QFile::decodeName(nativeName) + Platform::Separator);
    }
    return !isDeniedOrMissing(reader.errorNumber());
}

} // namespace

QStringList ListFolderFiles(const QString &folder, const QString &pattern)
{
    const QString prefix = folder.endsWith(Platform::Separator) ? folder : folder + Platform::Separator;
    DirectoryReader reader(QFile::encodeName(prefix));
    if (!reader.isOpen()) {
        if (reader.errorNumber() == ENOENT || reader.errorNumber() == ENOTDIR)
            return {};
        throw listingFailure(reader.errorNumber(), prefix);
    }
    const WildcardPattern wildcard(pattern);
    QStringList names;
    while (reader.next()) {
        if (reader.kind() == DirectoryReader::Kind::Folder)
            continue;
        const QString name = QFile::decodeName(reader.name());
        if (wildcard.matches(name) && IsExistingFile(prefix + name))
            names.append(name);
    }
    return names;
}

void RequireReadableFolder(const QString &folder)
{
    const DirectoryReader reader(QFile::encodeName(folder));
    if (!reader.isOpen())
        throw listingFailure(reader.errorNumber(), folder);
}

bool IsExistingFile(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool HasBadNameChars(const QString &name)
{
    // Every character that counts is in the first plane, so code units will do.
    for (const QChar c : name) {
        if (c.unicode() < 32 || (c.unicode() >= 127 && c.unicode() <= 159))
            return true;
    }
    return false;
}

bool HasBadNameChars(const QByteArray &nativeName)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = decoder.decode(nativeName);
    return decoder.hasError() || HasBadNameChars(name);
}

void GetSubDirectories2016(QStringList &folders, bool recurse, Prompts &prompts)
{
    StepTrap trap(prompts, ErrorReport::folderScanLocation());
    QStringList newFolders;

    // The walk covers the entries as they stand now; removals go to the collection itself.
    const QStringList entries = folders;
    for (const QString &entry : entries) {
        if (!IsFolder(entry) || tooLong(entry))
            continue;
        ScanYield::YieldWhenDue();
        if (trap.test(110, [&] { return mayEnter(entry); })) {
            if (!listSubfolders(entry, newFolders))
                folders.removeOne(entry);
        }
    }

    if (recurse && !newFolders.isEmpty())
        GetSubDirectories2016(newFolders, true, prompts);

    for (const QString &found : std::as_const(newFolders)) {
        if (!IsFolder(found))
            continue;
        ScanYield::YieldWhenDue();
        if (trap.test(120, [&] { return mayEnter(found); }))
            folders.append(found);
    }
}

void AdmitFile(InputList &list, const QString &folder, const QString &name)
{
    if (name.startsWith(QLatin1Char('~')))
        return;
    const QString path = folder + Platform::Separator + name;
    if (!IsExistingFile(path))
        return;
    if (Platform::FileAttributes(path) == HiddenArchive)
        return;
    list.Append(NormalizePath(path));
}

void AddCollectionFiles(InputList &list, const QStringList &folders, const QString &pattern, StepTrap &trap,
                        int step)
{
    for (const QString &entry : folders) {
        const QString folder = entry.chopped(1);
        QStringList names;
        if (!trap.step(step, [&] { names = ListFolderFiles(folder, pattern); }))
            continue;
        for (const QString &name : std::as_const(names))
            trap.step(step, [&] { AdmitFile(list, folder, name); });
        // Not a described yield point: without it a folder full of files would
        // freeze the window until the whole listing is done.
        ScanYield::YieldWhenDue();
    }
}
