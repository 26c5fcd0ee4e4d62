#include "filelist/FolderScan.h"

#include "common/Failure.h"
#include "common/FileUtilities.h"
#include "common/InputList.h"
#include "common/Platform.h"
#include "common/StepTrap.h"
#include "filelist/DirectoryReader.h"
#include "filelist/FolderListing.h"
#include "filelist/NaturalOrder.h"
#include "filelist/ScanYield.h"
#include "filelist/WildcardPattern.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {

Failure listingFailure(int error, const QString &folder)
{
    return Failure::fromErrno(error, folder, Failure::PathKind::Folder);
}

bool isDeniedOrMissing(int error)
{
    return error == EACCES || error == EPERM || error == ENOENT || error == ENOTDIR;
}

bool isUtf8(QByteArrayView nativeName)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = decoder.decode(nativeName);
    return !decoder.hasError();
}

bool tooLong(const QString &path)
{
    // A UTF-16 code unit takes at most three bytes in UTF-8: most paths are
    // plainly short enough without encoding them.
    return path.size() * 3 >= MaximumPathLength && QFile::encodeName(path).size() >= MaximumPathLength;
}

// One entry of the folder collection, with what the scan has read about it: the
// walk asks more than once whether it is a folder and the file listing needs what
// the walk read in the folder, so each is read once and kept here.
struct CollectedFolder
{
    explicit CollectedFolder(QString folderPath)
        : path(std::move(folderPath))
    {
    }

    QString path; // ends with "/"
    std::optional<bool> folder; // unknown until asked
    std::unique_ptr<FolderListing> listing;
};

using Collection = std::vector<CollectedFolder>;

bool isFolder(CollectedFolder &entry)
{
    if (!entry.folder)
        entry.folder = ::isFolder(entry.path);
    return *entry.folder;
}

// An entry that is a symbolic link is no subfolder, so a link cycle can never make
// the scan run away.
bool isRealFolder(const DirectoryReader &reader, const QByteArray &nativeFolder)
{
    switch (reader.kind()) {
    case DirectoryReader::Kind::Folder:
        return true;
    case DirectoryReader::Kind::RegularFile:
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

// Lists the direct subfolders of one collection entry into newFolders and keeps the
// rest of its entries for the file listing; false when the entry could not be
// listed because access was denied or it is gone. Subfolders whose names are not
// UTF-8 are counted in unreadableNames.
bool listSubfolders(CollectedFolder &entry, Collection &newFolders, int &unreadableNames)
{
    const QByteArray nativeEntry = QFile::encodeName(entry.path);
    DirectoryReader reader(nativeEntry);
    auto files = std::make_unique<FolderListing>();
    while (reader.next()) {
        if (!isRealFolder(reader, nativeEntry)) {
            files->add(reader.name(), reader.kind());
            continue;
        }
        ScanYield::yieldWhenDue();
        const QByteArray nativeName(reader.name());
        if (nativeName.size() >= MaximumPathLength || hasBadNameChars(nativeName)) {
            if (!isUtf8(nativeName))
                ++unreadableNames;
            continue;
        }
        newFolders.emplace_back(entry.path + QFile::decodeName(nativeName) + Platform::Separator);
    }
    if (reader.isOpen() && reader.errorNumber() == 0) {
        files->searchable = reader.isSearchable();
        entry.listing = std::move(files);
    }
    return !isDeniedOrMissing(reader.errorNumber());
}

// The name of a folder of the collection below its parent, for ordering siblings.
QStringView folderName(const CollectedFolder &entry)
{
    const QStringView path = QStringView(entry.path).chopped(1);
    return path.sliced(path.lastIndexOf(Platform::Separator) + 1);
}

// Walks the tree below the folders' only entry depth first: each folder, then its
// subfolders in natural order, each with everything below it before the next.
// Entries that cannot be listed leave the collection; what was found in them stays.
void collectTree(Collection &folders, const NaturalOrder &order, int &unreadableNames)
{
    Collection toVisit;
    toVisit.push_back(std::move(folders.front()));
    folders.clear();
    while (!toVisit.empty()) {
        CollectedFolder entry = std::move(toVisit.back());
        toVisit.pop_back();
        Collection subfolders;
        bool keep = true;
        if (isFolder(entry) && !tooLong(entry.path)) {
            ScanYield::yieldWhenDue();
            keep = listSubfolders(entry, subfolders, unreadableNames);
        }
        if (keep)
            folders.push_back(std::move(entry));
        std::sort(subfolders.begin(), subfolders.end(), [&order](const CollectedFolder &a, const CollectedFolder &b) {
            return order.lessThan(folderName(a), folderName(b));
        });
        // Last first onto the stack, so the first comes off it next.
        for (auto found = subfolders.rbegin(); found != subfolders.rend(); ++found) {
            if (!isFolder(*found))
                continue;
            ScanYield::yieldWhenDue();
            toVisit.push_back(std::move(*found));
        }
    }
}

struct FoundFile
{
    QString name;
    // The folder entry itself says it is a regular file, so no further look is needed.
    bool knownRegular = false;
};

// The files of one folder that match the pattern, from the listing the walk kept
// or, without one, from a reading of the folder now. Matching names that are not
// UTF-8 are counted in unreadableNames: a path is text from here on, and such a
// name would not come back to the same bytes.
std::vector<FoundFile> matchingFiles(const QString &folder, const QString &pattern, const FolderListing *kept,
                                     const NaturalOrder &order, int &unreadableNames)
{
    const QString prefix = folder.endsWith(Platform::Separator) ? folder : folder + Platform::Separator;
    FolderListing read;
    if (!kept) {
        const QByteArray nativePrefix = QFile::encodeName(prefix);
        DirectoryReader reader(nativePrefix);
        if (!reader.isOpen()) {
            if (reader.errorNumber() == ENOENT || reader.errorNumber() == ENOTDIR)
                return {};
            throw listingFailure(reader.errorNumber(), prefix);
        }
        while (reader.next()) {
            if (reader.kind() != DirectoryReader::Kind::Folder)
                read.add(reader.name(), reader.kind());
        }
        read.searchable = reader.isSearchable();
        kept = &read;
    }

    const WildcardPattern wildcard(pattern);
    std::vector<FoundFile> found;
    kept->forEach([&](QByteArrayView nativeName, DirectoryReader::Kind kind) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString name = decoder.decode(nativeName);
        if (!wildcard.matches(name))
            return;
        if (decoder.hasError()) {
            ++unreadableNames;
            return;
        }
        // Entries of a folder without the search right can be named but not opened,
        // so there the entry's own word is not enough.
        const bool knownRegular = kept->searchable && kind == DirectoryReader::Kind::RegularFile;
        if (knownRegular || isExistingFile(prefix + name))
            found.push_back({std::move(name), knownRegular});
    });
    std::sort(found.begin(), found.end(),
              [&order](const FoundFile &a, const FoundFile &b) { return order.lessThan(a.name, b.name); });
    return found;
}

// A name holds no separator, so only the folder can bring doubled ones into a path.
bool needsNormalizing(const QString &folder)
{
    return folder.endsWith(Platform::Separator) || folder.contains(QLatin1String("//"));
}

void admit(const FileSink &add, const QString &folder, const QString &name, bool knownRegular, bool normalize)
{
    if (name.startsWith(QLatin1Char('~')))
        return;
    const QString path = folder + Platform::Separator + name;
    if (!knownRegular && !isExistingFile(path))
        return;
    // A hidden file the user may change is left out; a read-only one, or one reached
    // through a symbolic link, is taken.
    if (Platform::isHiddenName(name) && !Platform::isSymbolicLink(path) && !Platform::isReadOnly(path))
        return;
    add(normalize ? normalizePath(path) : path);
}

// Lists and admits the files of one folder of the collection (given without its
// trailing "/"), using the listing the walk kept when there is one.
void addFolderFiles(const FileSink &add, const QString &folder, const QString &pattern, const FolderListing *kept,
                    const NaturalOrder &order, StepTrap &trap, int step, int &unreadableNames)
{
    std::vector<FoundFile> files;
    if (!trap.step(step, [&] { files = matchingFiles(folder, pattern, kept, order, unreadableNames); }))
        return;
    // The listing has just seen each file; the admission rule does not look again.
    // A file that fails is reported and skipped, and the rest follow; one trapped
    // run per folder rather than per file keeps this cheap.
    const bool normalize = needsNormalizing(folder);
    for (size_t next = 0; next < files.size(); ++next) {
        trap.step(step, [&] {
            for (; next < files.size(); ++next)
                admit(add, folder, files[next].name, files[next].knownRegular, normalize);
        });
    }
    // An extra yield point: without it a folder full of files would freeze
    // the window until the whole listing is done.
    ScanYield::yieldWhenDue();
}

} // namespace

QStringList listFolderFiles(const QString &folder, const QString &pattern)
{
    QStringList names;
    int unreadableNames = 0;
    for (FoundFile &file : matchingFiles(folder, pattern, nullptr, NaturalOrder(), unreadableNames))
        names.append(std::move(file.name));
    return names;
}

void requireReadableFolder(const QString &folder)
{
    const DirectoryReader reader(QFile::encodeName(folder));
    if (!reader.isOpen())
        throw listingFailure(reader.errorNumber(), folder);
}

bool isExistingFile(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool hasBadNameChars(const QString &name)
{
    // Every character that counts is in the first plane, so code units will do.
    for (const QChar c : name) {
        if (c.unicode() < 32 || (c.unicode() >= 127 && c.unicode() <= 159))
            return true;
    }
    return false;
}

bool hasBadNameChars(const QByteArray &nativeName)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = decoder.decode(nativeName);
    return decoder.hasError() || hasBadNameChars(name);
}

int addFolderTree(const FileSink &add, const QString &folder, const QString &pattern, StepTrap &trap, int collectStep,
                  int listStep)
{
    int unreadableNames = 0;
    // One collator for the whole scan: making one costs more than sorting a folder.
    const NaturalOrder order;
    Collection folders;
    folders.emplace_back(folder + Platform::Separator);
    trap.step(collectStep, [&] { collectTree(folders, order, unreadableNames); });
    for (const CollectedFolder &entry : folders)
        addFolderFiles(add, entry.path.chopped(1), pattern, entry.listing.get(), order, trap, listStep,
                       unreadableNames);
    return unreadableNames;
}

int addFolderTree(InputList &list, const QString &folder, const QString &pattern, StepTrap &trap, int collectStep,
                  int listStep)
{
    return addFolderTree([&list](const QString &path) { list.append(path); }, folder, pattern, trap, collectStep,
                         listStep);
}
