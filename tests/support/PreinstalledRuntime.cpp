/*
 * Gives a conversion runtime whose converters are already on disk: provision only creates a run
 * folder under the private temporary folder, and remove deletes it, after which workFolder and
 * runId return empty strings.
 */
#include "support/PreinstalledRuntime.h"

#include "conversion/PrivateTempFolder.h"

PreinstalledRuntime::PreinstalledRuntime(QString runtimeFolder)
    : m_runtimeFolder(runtimeFolder.isEmpty() ? defaultRuntimeFolder() : std::move(runtimeFolder))
{
}

void PreinstalledRuntime::provision(StepTrap &)
{
    m_run = RunFolder::create(PrivateTempFolder::ensure());
}

void PreinstalledRuntime::remove(StepTrap &)
{
    // Calling remove before provision, or twice, finds no run and only resets the pointer.
    if (m_run)
        m_run->remove();
    m_run.reset();
}

QString PreinstalledRuntime::privateFolder() const
{
    return PrivateTempFolder::path();
}

QString PreinstalledRuntime::defaultRuntimeFolder()
{
    return PrivateTempFolder::path() + QStringLiteral("/calibre");
}
