/*
 * Reads the kernel's running count of out-of-memory kills from a file in vmstat's form, whose path
 * tests may replace.
 */
#include "conversion/MemoryKills.h"

#include <QFile>

namespace MemoryKills {

namespace {

QString &sourceFile()
{
    static QString path = QStringLiteral("/proc/vmstat");
    return path;
}

} // namespace

qint64 count()
{
    QFile vmstat(sourceFile());
    if (!vmstat.open(QIODevice::ReadOnly))
        return -1;
    while (!vmstat.atEnd()) {
        const QByteArray line = vmstat.readLine().trimmed();
        if (line.startsWith("oom_kill ")) {
            bool ok = false;
            // Skips the 9 bytes of "oom_kill "; a value that is not a number gives -1, as does a
            // missing line.
            const qint64 kills = line.mid(9).trimmed().toLongLong(&ok);
            return ok ? kills : -1;
        }
    }
    return -1;
}

void setSourceFile(const QString &path)
{
    sourceFile() = path;
}

} // namespace MemoryKills
