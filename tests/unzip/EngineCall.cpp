/*
 * Runs the unzip engine once per call to run(). It installs callbacks that record what the engine
 * reports and answer its questions from queues the test fills. The callbacks are plain functions,
 * so they reach the active EngineCall through a file-level pointer. That pointer is set only while
 * run() is working, so only one call can be active at a time. When limits is set, run() uses the
 * engine's ExtractionRun with those limits; otherwise it goes through Wiz_SingleEntryUnzip.
 */
#include "unzip/EngineCall.h"

#include <QFile>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Set at the start of run() and cleared at its end; the callbacks dereference it without a check.
EngineCall *current = nullptr;

int32_t print(const char *bytes, uint32_t count)
{
    current->messages.append(QByteArray(bytes, qsizetype(count)));
    return 0;
}

int32_t replace(char *name)
{
    current->replaceNames.append(QByteArray(name));
    // Once the queue is empty, every further question is answered UNZIP_REPLACE_NO.
    return current->replaceAnswers.isEmpty() ? UNZIP_REPLACE_NO : current->replaceAnswers.takeFirst();
}

int32_t password(char *buffer, int32_t size, const char *, const char *)
{
    ++current->passwordRequests;
    // Returning 1 declines the request; the call is still counted.
    if (current->passwordAnswers.isEmpty())
        return 1;
    const QByteArray answer = current->passwordAnswers.takeFirst();
    // At most size-1 bytes are copied, so a longer answer is cut short.
    std::memcpy(buffer, answer.constData(), size_t(qMin<qsizetype>(answer.size(), size - 1)));
    return 0;
}

void directoryEntry(uint32_t packedSize, uint32_t size, uint32_t ratio, uint32_t month, uint32_t day, uint32_t year,
                    uint32_t hour, uint32_t minute, char, const char *name, const char *method, uint32_t crc,
                    char encryption)
{
    current->listed.append({packedSize, size, ratio, month, day, year, hour, minute, QByteArray(name),
                            QByteArray(method), crc, encryption});
}

int32_t service(const char *path, uint32_t count)
{
    current->servicePaths.append(QByteArray(path, qsizetype(count)));
    // Counted from 1 after the append: with stopAtService 2, the second call answers 1. The
    // default of 0 never matches, so every call answers 0.
    return current->servicePaths.size() == current->stopAtService ? 1 : 0;
}

// Keeps the byte arrays alive while the NameList points into them.
struct Names
{
    std::vector<QByteArray> bytes;
    std::unique_ptr<NameList> list = std::make_unique<NameList>();

    explicit Names(const QList<QByteArray> &names)
    {
        bytes.assign(names.begin(), names.end());
        // One more slot than there are names, filled from an empty array, follows the given names.
        bytes.emplace_back();
        // The pointers are taken only after the vector has reached its final size, so no
        // reallocation moves them afterwards.
        for (size_t i = 0; i < bytes.size(); ++i)
            list->Names[i] = bytes[i].data();
    }
};

} // namespace

int32_t EngineCall::run()
{
    // Results from an earlier run are cleared, so each run reports only its own calls, while the
    // answer queues keep whatever is left in them.
    current = this;
    messages.clear();
    servicePaths.clear();
    replaceNames.clear();
    listed.clear();
    passwordRequests = 0;
    callbacks = UnzipCallbacks {};
    callbacks.Print = print;
    callbacks.Replace = replace;
    callbacks.Password = password;
    callbacks.DirectoryEntry = directoryEntry;
    callbacks.Service = service;

    // The encoded paths are locals; the options point into them only for the length of the call.
    QByteArray archive = QFile::encodeName(archivePath);
    QByteArray folder = QFile::encodeName(extractFolder);
    options.ArchivePath = archive.data();
    options.ExtractFolder = folder.data();
    Names included(inclusion);
    Names excluded(exclusion);
    const int32_t count = int32_t(inclusion.size());
    const int32_t excludedCount = int32_t(exclusion.size());
    // Counts are taken from the test's lists, without the extra slot that Names adds.
    const int32_t status = limits
        ? UnzipEngine::ExtractionRun(count, included.list.get(), excludedCount, excluded.list.get(), &options,
                                     &callbacks, *limits)
              .run()
        : Wiz_SingleEntryUnzip(count, included.list.get(), excludedCount, excluded.list.get(), &options, &callbacks);
    // Clearing the pointers keeps options from pointing into the local arrays after they are
    // destroyed.
    options.ArchivePath = nullptr;
    options.ExtractFolder = nullptr;
    current = nullptr;
    return status;
}

QByteArray EngineCall::transcript() const
{
    return messages.join('\n');
}

// A match anywhere inside any single message counts; text that is split across two messages is not
// found.
bool EngineCall::said(const QByteArray &part) const
{
    for (const QByteArray &message : messages) {
        if (message.contains(part))
            return true;
    }
    return false;
}
