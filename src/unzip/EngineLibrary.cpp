/*
 * Loads the unzip engine library on demand and hands out its two entry points as typed function
 * pointers. The path is the one given to setPath, or the default in the program folder when none
 * is set. library() keeps one QLibrary and replaces it when the path changes. Load and lookup
 * failures are thrown as Failure, carrying the loader's text or a message naming the symbol.
 */
#include "unzip/EngineLibrary.h"

#include "common/Failure.h"
#include "common/Platform.h"

#include <QFileInfo>
#include <QLibrary>

#include <memory>

namespace {

QString &overridePath()
{
    static QString path;
    return path;
}

struct LoadedLibrary
{
    QString path;
    std::unique_ptr<QLibrary> library;
};

// Loaded once per path and kept: the engine is used again at every run.
QLibrary &library()
{
    static LoadedLibrary loaded;
    const QString path = EngineLibrary::path();
    std::unique_ptr<QLibrary> &library = loaded.library;
    // A new QLibrary is made only on first use or when the path differs from the one held;
    // otherwise the held one is reused.
    if (!library || loaded.path != path) {
        library = std::make_unique<QLibrary>(path);
        library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        loaded.path = path;
    }
    if (!library->isLoaded() && !library->load()) {
        // A file that is absent gets a different failure number from one that exists but will not
        // load.
        const int number = QFileInfo::exists(path) ? int(EngineLibrary::LoadFailed) : int(Failure::FileNotFound);
        throw Failure(number, library->errorString());
    }
    return *library;
}

QFunctionPointer entryPoint(const char *name)
{
    QLibrary &engine = library();
    const QFunctionPointer function = engine.resolve(name);
    // Qt leaves no explanation of a missing symbol, so give our own.
    if (!function)
        throw Failure(EngineLibrary::EntryPointMissing,
                      QStringLiteral("Cannot find the entry point %1 in %2")
                          .arg(QLatin1String(name), EngineLibrary::path()));
    return function;
}

} // namespace

void EngineLibrary::setPath(const QString &path)
{
    overridePath() = path;
}

QString EngineLibrary::path()
{
    return overridePath().isEmpty() ? defaultPath() : overridePath();
}

QString EngineLibrary::defaultPath()
{
    return Platform::programFolder() + Platform::Separator + QStringLiteral(QUORVANE_UNZIP_ENGINE_FILE);
}

WizSingleEntryUnzipFunction EngineLibrary::unzipEntryPoint()
{
    return reinterpret_cast<WizSingleEntryUnzipFunction>(entryPoint("Wiz_SingleEntryUnzip"));
}

UzpVersion2Function EngineLibrary::versionEntryPoint()
{
    return reinterpret_cast<UzpVersion2Function>(entryPoint("UzpVersion2"));
}
