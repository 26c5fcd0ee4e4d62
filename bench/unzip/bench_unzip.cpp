// Usage: bench_unzip ARCHIVE FOLDER [ENGINE-LIBRARY]
// Extracts ARCHIVE into FOLDER with its folders, as the runtime provisioning
// does, and prints "seconds <wall time> status <0 or 1> idle_kb <resident size
// before> peak_kb <peak resident size>". The idle size is taken with the
// engine library already loaded, so the difference is what the extraction held.

#include "common/Failure.h"
#include "unzip/cUnzip.h"
#include "unzip/EngineLibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

namespace {

// A "Vm...:" line of /proc/self/status, in kB.
qint64 statusKilobytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field + ':')))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (arguments.size() < 3) {
        err << "usage: bench_unzip ARCHIVE FOLDER [ENGINE-LIBRARY]\n";
        return 2;
    }
    if (arguments.size() > 3)
        EngineLibrary::setPath(arguments.at(3));

    bool succeeded = false;
    double seconds = 0;
    qint64 idle = 0;
    try {
        cUnzip unzip;
        QObject::connect(&unzip, &cUnzip::Progress, &unzip,
                         [&err](qint32, const QString &message) { err << message << '\n'; }, Qt::DirectConnection);
        // Loads the engine library before the idle size is taken.
        qint32 major = 0, minor = 0, revision = 0;
        QDateTime date;
        QString extra;
        unzip.GetVersion(major, minor, revision, date, extra);
        idle = statusKilobytes("VmRSS");

        QElapsedTimer timer;
        timer.start();
        unzip.setZipFile(arguments.at(1));
        unzip.setUseFolderNames(true);
        unzip.setUnzipFolder(arguments.at(2));
        succeeded = unzip.Unzip();
        seconds = double(timer.nsecsElapsed()) / 1e9;
    } catch (const Failure &failure) {
        err << failure.source() << ": " << failure.description() << '\n';
        return 1;
    }
    out << "seconds " << QString::number(seconds, 'f', 3) << " status " << (succeeded ? 0 : 1) << " idle_kb "
        << idle << " peak_kb " << statusKilobytes("VmHWM") << '\n';
    return succeeded ? 0 : 1;
}
