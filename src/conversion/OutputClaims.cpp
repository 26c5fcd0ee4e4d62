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
        return QStringLiteral("not converted: its result \"") + QFileInfo(djvuPath).fileName()
            + QStringLiteral("\" would replace the book itself");
    const auto earlier = m_claimedBy.constFind(target);
    if (earlier != m_claimedBy.constEnd())
        return QStringLiteral("not converted: \"") + *earlier + QStringLiteral("\" in this run already gives \"")
            + djvuPath + QStringLiteral("\"");
    m_claimedBy.insert(target, source);
    return QString();
}
