#include "PreinstalledRuntime.h"

#include "PrivateTempFolder.h"

PreinstalledRuntime::PreinstalledRuntime(QString runtimeFolder)
    : m_runtimeFolder(runtimeFolder.isEmpty() ? defaultRuntimeFolder() : std::move(runtimeFolder))
{
}

void PreinstalledRuntime::provision(StepTrap &)
{
}

void PreinstalledRuntime::remove(StepTrap &)
{
}

QString PreinstalledRuntime::defaultRuntimeFolder()
{
    return PrivateTempFolder::path() + QStringLiteral("/calibre");
}
