#include "conversion/OutputClaims.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Same file when both exist and are one inode (links and hard links included).
bool sameFile(const QString &a, const QString &b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

QString OutputClaims::resolved(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
}

QString OutputClaims::claim(const QString &source, const QString &djvuPath)
{
    const QString target = resolved(djvuPath);
    if (target == resolved(source) || sameFile(source, djvuPath))
        //: %1 the DjVu file's name
        return tr("not converted: its result \"%1\" would replace the book itself").arg(QFileInfo(djvuPath).fileName());
    const auto earlier = m_claimedBy.constFind(target);
    if (earlier != m_claimedBy.constEnd())
        //: %1 an earlier book of the list, %2 the DjVu file both would give
        return tr("not converted: \"%1\" in this run already gives \"%2\"").arg(*earlier, djvuPath);

    m_claimedBy.insert(target, source);
    return QString();
}
