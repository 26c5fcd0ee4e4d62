#include "SampleFiles.h"

#include "ApplicationTitle.h"
#include "ErrorReport.h"
#include "FileUtilities.h"
#include "FolderScan.h"
#include "InputList.h"
#include "Prompts.h"
#include "SettingsStore.h"
#include "StepTrap.h"
#include "TextScrambling.h"

#include <QStringList>

namespace {

const QString SnapshotSetting = QStringLiteral("Snapshot");
const QChar PathSeparator = QLatin1Char('|');

} // namespace

SampleFiles::SampleFiles(SettingsStore &store, Prompts &prompts, QString programFolder)
    : m_store(store)
    , m_prompts(prompts)
    , m_programFolder(std::move(programFolder))
{
}

QString SampleFiles::SampleFolder() const
{
    return m_programFolder + QStringLiteral("/Samples");
}

bool SampleFiles::IsSnapshotRecorded() const
{
    return !m_store.ReadSetting(SnapshotSetting, QString()).isEmpty();
}

void SampleFiles::RecordSampleSnapshot()
{
    const QStringList names = ListFolderFiles(SampleFolder(), QStringLiteral("*.*"));
    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : names)
        paths.append(SampleFolder() + QLatin1Char('/') + name);
    m_store.WriteSetting(SnapshotSetting, ScrambleText(paths.join(PathSeparator), SnapshotKey()));
}

void SampleFiles::LoadSampleFiles(InputList &list)
{
    // A missing key gives "False", which unscrambles to a path that normally does not exist.
    const QString stored = m_store.ReadSetting(SnapshotSetting, false);
    const QString plain = UnscrambleText(stored, SnapshotKey());
    const QStringList parts = plain.isEmpty() ? QStringList() : plain.split(PathSeparator);
    for (const QString &part : parts) {
        if (PathExists(part) && !list.Contains(part))
            list.Append(part);
    }

    const bool open = m_prompts.askYesNo(
        ApplicationTitle(),
        QStringLiteral("Would you like this software to open the folder where these sample files are stored "
                       "(so that you can view them before working with them)?"));
    if (open)
        m_prompts.openFolder(SampleFolder() + QLatin1Char('/'));
}

void SampleFiles::PushButton7_Click(InputList &list)
{
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(QStringLiteral("Form1.PushButton7_Click")));
    trap.step(100, [&] { LoadSampleFiles(list); });
}
