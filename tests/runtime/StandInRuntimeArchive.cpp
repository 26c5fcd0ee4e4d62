#include "runtime/StandInRuntimeArchive.h"

#include "conversion/StandInConverter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

bool StandInRuntimeArchive::write(const QString &path, const QString &stagingFolder, const QByteArray &page,
                                  const QString &log, const QString &seen)
{
    StandInConverter::write(stagingFolder + QStringLiteral("/ebook-convert"),
                            QStringLiteral("here=${0%/*}\ncat \"$here/toolkit/page.txt\" > \"$2\"\nls -A \"$here/..\" >> ")
                                + StandInConverter::quoted(seen),
                            log);
    QDir().mkpath(stagingFolder + QStringLiteral("/toolkit"));
    QFile pageFile(stagingFolder + QStringLiteral("/toolkit/page.txt"));
    if (!pageFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || pageFile.write(page) != page.size())
        return false;
    pageFile.close();

    QDir().mkpath(QFileInfo(path).absolutePath());
    // The old archive is removed so zip starts fresh instead of adding to existing entries.
    QFile::remove(path);
    QProcess zip;
    zip.setWorkingDirectory(stagingFolder);
    zip.start(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-X"), path,
                                      QStringLiteral(".")});
    return zip.waitForFinished(60000) && zip.exitStatus() == QProcess::NormalExit && zip.exitCode() == 0;
}
