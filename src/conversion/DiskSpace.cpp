#include "conversion/DiskSpace.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Below this a converter cannot finish even a small book's page.
constexpr qint64 NearlyFull = 1024 * 1024;

} // namespace

namespace DiskSpace {

qint64 available(const QString &folder)
{
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return -1;
    // The blocks kept back for root are root's to use.
    const auto blocks = ::geteuid() == 0 ? info.f_bfree : info.f_bavail;
    return qint64(blocks) * qint64(info.f_frsize);
}

QString shortage(const QString &folder)
{
    const qint64 left = available(folder);
    if (left < 0 || left >= NearlyFull)
        return QString();
    //: %1 a folder
    return QCoreApplication::translate("DiskSpace", "not enough space on %1").arg(folder);

}

} // namespace DiskSpace
