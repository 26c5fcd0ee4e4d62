/*
 * Writes a shell script named ebook-convert into a given folder that starts the installed
 * converter. When run as root, the script first sets and exports QTWEBENGINE_DISABLE_SANDBOX. If
 * the installed converter's first line is a #! line, the script can instead run that interpreter
 * on the converter with a renderer count taken from the environment. Otherwise, and whenever that
 * count is unset or not all digits, it execs the installed converter directly with the same
 * arguments.
 */
#include "conversion/ConverterLauncher.h"

#include <QDir>
#include <QFile>

QString ConverterLauncher::write(const QString &folder)
{
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/ebook-convert");
    QFile file(path);
    // An empty string tells the caller no script was written, though the folder from the mkpath
    // above may already exist.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // The renderers the engine asks for, as the runtime's own launcher sets them:
    // the installed script run by its interpreter after setting the toolkit's count.
    QByteArray interpreter;
    QFile installed(installedConverter());
    // If the installed converter is missing or unreadable, interpreter stays empty, and the script
    // holds only the plain exec line.
    if (installed.open(QIODevice::ReadOnly)) {
        const QByteArray first = installed.readLine().trimmed();
        if (first.startsWith("#!"))
            interpreter = first.mid(2).trimmed();
    }
    const QByteArray converter = QFile::encodeName(installedConverter());
    QByteArray renderers;
    if (!interpreter.isEmpty()) {
        // The branch runs only for a non-empty, all-digit value such as 4; an empty value or 4x
        // falls through to the plain exec below.
        renderers = "case \"${QUORVANE_RENDERERS:-}\" in\n"
                    "  ''|*[!0-9]*) ;;\n"
                    "  *) exec " + interpreter + " -c 'import os, runpy, sys\n"
                    "sys.path.insert(0, os.environ.get(\"CALIBRE_PYTHON_PATH\", \"/usr/lib/calibre\"))\n"
                    "sys.resources_location = os.environ.get(\"CALIBRE_RESOURCES_PATH\", \"/usr/share/calibre\")\n"
                    "sys.extensions_location = os.environ.get(\"CALIBRE_EXTENSIONS_PATH\", \"/usr/lib/calibre/calibre/plugins\")\n"
                    "sys.executables_location = os.environ.get(\"CALIBRE_EXECUTABLES_PATH\", \"/usr/bin\")\n"
                    "sys.system_plugins_location = None\n"
                    "import calibre\n"
                    "calibre._ncpus = int(os.environ[\"QUORVANE_RENDERERS\"])\n"
                    "sys.argv = sys.argv[1:]\n"
                    "runpy.run_path(sys.argv[0], run_name=\"__main__\")' " + converter + " \"$@\" ;;\n"
                    "esac\n";
    }
    file.write("#!/bin/sh\n"
               "if [ \"$(id -u)\" = 0 ]; then\n"
               "  QTWEBENGINE_DISABLE_SANDBOX=1\n"
               "  export QTWEBENGINE_DISABLE_SANDBOX\n"
               "fi\n"
               + renderers + "exec " + converter + " \"$@\"\n");
    file.close();
    // Owner read, write and execute let the script be started as a program.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
