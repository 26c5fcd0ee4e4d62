/*
 * A conversion runtime that only names its folder: provisioning and removal do nothing, and an
 * empty folder argument falls back to the default path under the temporary base.
 */
#include "PreinstalledRuntime.h"

#include "Platform.h"

#include <unistd.h>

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
    return Platform::TemporaryBase() + QStringLiteral("/quorvane-") + QString::number(::getuid())
        + QStringLiteral("/calibre");
}
