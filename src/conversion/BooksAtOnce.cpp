/*
 * Decides how many books run side by side. A setting of 1 or more is used as it stands. Otherwise
 * the count is one more than the cores, capped by how many MemoryPerBook shares fit in the
 * MemAvailable memory read from /proc/meminfo.
 */
#include "conversion/BooksAtOnce.h"

#include <QFile>
#include <QThread>

#include <algorithm>

namespace BooksAtOnce {

int fromSetting(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Zero, negative and unreadable text all give 0, which means automatic.
    return ok && value > 0 ? value : 0;
}

int automatic(int cores, qint64 availableMemory)
{
    int books = std::max(1, cores) + 1;
    if (availableMemory >= 0)
        books = int(std::min<qint64>(books, availableMemory / MemoryPerBook));
    // Less than one share of free memory still allows one book.
    return std::max(1, books);
}

int forRun(int setting)
{
    return setting >= 1 ? setting : automatic(cores(), availableMemory());
}

int cores()
{
    return std::max(1, QThread::idealThreadCount());
}

qint64 availableMemory()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return -1;
    while (!meminfo.atEnd()) {
        const QByteArray line = meminfo.readLine();
        if (line.startsWith("MemAvailable:")) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2)
                return parts.at(1).toLongLong() * 1024;
        }
    }
    return -1;
}

} // namespace BooksAtOnce
