#pragma once

#include <QString>

// The installed first converter, started the way the runtime's launcher starts it.
class ConverterLauncher
{
public:
    // Writes folder + "/ebook-convert", a script that runs the installed converter;
    // under root it turns off the web engine's sandbox, which PDF output needs there.
    static QString write(const QString &folder);

    static QString installedConverter() { return QStringLiteral("/usr/bin/ebook-convert"); }
};
