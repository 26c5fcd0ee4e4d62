#include "conversion/ConverterLauncher.h"

#include <QDir>
#include <QFile>

QString ConverterLauncher::write(const QString &folder)
{
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/ebook-convert");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write("#!/bin/sh\n"
               "if [ \"$(id -u)\" = 0 ]; then\n"
               "  QTWEBENGINE_DISABLE_SANDBOX=1\n"
               "  export QTWEBENGINE_DISABLE_SANDBOX\n"
               "fi\n"
               "exec " + QFile::encodeName(installedConverter()) + " \"$@\"\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
