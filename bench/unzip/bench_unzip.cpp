// Usage: bench_unzip ARCHIVE FOLDER [ENGINE-LIBRARY]
// Extracts ARCHIVE into FOLDER with its folders, as the runtime provisioning
// does, and prints "seconds <wall time> status <0 or 1>".

#include "EngineLibrary.h"
#include "Failure.h"
#include "cUnzip.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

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

    QElapsedTimer timer;
    timer.start();
    bool succeeded = false;
    try {
        cUnzip unzip;
        QObject::connect(&unzip, &cUnzip::Progress, &unzip,
                         [&err](qint32, const QString &message) { err << message << '\n'; }, Qt::DirectConnection);
        unzip.setZipFile(arguments.at(1));
        unzip.setUseFolderNames(true);
        unzip.setUnzipFolder(arguments.at(2));
        succeeded = unzip.Unzip();
    } catch (const Failure &failure) {
        err << failure.source() << ": " << failure.description() << '\n';
        return 1;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    out << "seconds " << QString::number(seconds, 'f', 3) << " status " << (succeeded ? 0 : 1) << '\n';
    return succeeded ? 0 : 1;
}
