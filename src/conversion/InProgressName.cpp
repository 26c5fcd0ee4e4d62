/*
 * Builds and recognises names that carry a run id, for unfinished files written beside the
 * results. of and companionOf keep the folder and extension and shorten only the base, one
 * character at a time, until the encoded name fits in 255 bytes. removeAbandoned lists matching
 * names, checks each with lstat and asks RunFolder::isAlive about its run id before deleting it.
 */
#include "conversion/InProgressName.h"

#include "conversion/RunFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Marker = QStringLiteral(".quorvane-partial-");
// Longest file name most Linux file systems take, in bytes.
constexpr qsizetype MaxNameBytes = 255;

const QRegularExpression &pattern()
{
    // Stricter than removeAbandoned's wildcard: it needs an alphanumeric run id, then an optional
    // " (n)" and an optional ".text", then a pdf or djvu extension. Capture 1 is the run id.
    static const QRegularExpression expression(QStringLiteral("\\.quorvane-partial-([A-Za-z0-9]+)(?: \\(\\d+\\))?(?:\\.text)?\\.(?:pdf|djvu)$"));
    return expression;
}

} // namespace

namespace InProgressName {

QString of(const QString &finalPath, const QString &runId)
{
    const QFileInfo info(finalPath);
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString base = info.fileName().chopped(extension.size());
    const QString tail = Marker + runId + extension;
    // A book name near the limit still gets a name the file system takes.
    while (!base.isEmpty() && QFile::encodeName(base + tail).size() > MaxNameBytes)
        base.chop(1);
    const QString folder = finalPath.left(finalPath.size() - info.fileName().size());
    return folder + base + tail;
}

QString companionOf(const QString &inProgressPath)
{
    const QFileInfo info(inProgressPath);
    const QString name = info.fileName();
    const qsizetype markerAt = name.lastIndexOf(Marker);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The marker must have an extension after it, or this is no in-progress name.
    if (markerAt < 0 || dot <= markerAt)
        return QString();
    QString base = name.left(markerAt);
    // ".text" goes between the run id and the extension, e.g. "book<marker>ab12.djvu" becomes
    // "book<marker>ab12.text.djvu".
    const QString tail = name.mid(markerAt, dot - markerAt) + QStringLiteral(".text") + name.mid(dot);
    while (!base.isEmpty() && QFile::encodeName(base + tail).size() > MaxNameBytes)
        base.chop(1);
    return inProgressPath.left(inProgressPath.size() - name.size()) + base + tail;
}

int removeAbandoned(const QString &folder, const QString &privateFolder)
{
    int removed = 0;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.quorvane-partial-*")},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = pattern().match(name);
        if (!match.hasMatch())
            continue;
        const QString path = QDir(folder).filePath(name);
        struct stat info {};
        // lstat reports a symbolic link as itself, so it fails S_ISREG and is skipped, as are
        // files owned by another user.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)
            || info.st_uid != ::geteuid())
            continue;
        if (RunFolder::isAlive(privateFolder, match.captured(1)))
            continue;
        if (QFile::remove(path))
            ++removed;
    }
    return removed;
}

} // namespace InProgressName
