/*
 * Builds an entry's intermediate PDF and final DjVu paths from the source's base name, either in a
 * chosen folder or beside the source. unusedIntermediate then moves the PDF to a free numbered
 * name when anything already sits at its path.
 */
#include "conversion/OutputNaming.h"

#include "common/Failure.h"
#include "common/FileUtilities.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

namespace {

EntryPaths pathsIn(const QString &folder, const QString &source)
{
    const QString base = withoutExtension(fileNameOf(source));
    const QString stem = folder + QLatin1Char('/') + base;
    return {normalizePath(stem + QStringLiteral(".pdf")), normalizePath(stem + QStringLiteral(".djvu"))};
}

// Anything at the path counts, a dangling symbolic link included.
bool isTaken(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

constexpr int MaxAlternatives = 9999;

} // namespace

namespace OutputNaming {

EntryPaths inFolder(const QString &folderText, const QString &source)
{
    return pathsIn(folderText, source);
}

EntryPaths besideSource(const QString &source)
{
    return pathsIn(folderOf(source), source);
}

QString unusedIntermediate(const QString &pdfPath)
{
    if (!isTaken(pdfPath))
        return pdfPath;
    const QString name = fileNameOf(pdfPath);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // dot > 0 means a name whose only dot is its first character, such as ".pdf", gets no
    // extension, so the number goes at its end.
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    const QString stem = pdfPath.chopped(extension.size());
    for (int n = 1; n <= MaxAlternatives; ++n) {
        // For "/out/book.pdf" the first try is "/out/book (1).pdf", then " (2)" and so on, up to
        // MaxAlternatives tries.
        const QString candidate = stem + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') + extension;
        if (!isTaken(candidate))
            return candidate;
    }
    throw Failure(58, QCoreApplication::translate("Failure", "File already exists: %1").arg(pdfPath));
}

} // namespace OutputNaming
