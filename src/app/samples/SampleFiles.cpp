/*
 * Records the sample folder's contents once as one scrambled setting and later turns that record
 * back into list entries. recordSnapshot joins the full path of each file with "|" and stores the
 * scrambled text. addRecordedFiles unscrambles it, appends the paths that still exist and are not
 * listed yet, then asks whether to open the folder. load runs that inside a StepTrap, so a failure
 * is reported under the handler tag.
 */
#include "app/samples/SampleFiles.h"

#include "app/samples/TextScrambling.h"
#include "common/ApplicationTitle.h"
#include "common/ErrorReport.h"
#include "common/FileUtilities.h"
#include "common/HandlerSteps.h"
#include "common/InputList.h"
#include "common/Prompts.h"
#include "common/SettingsStore.h"
#include "common/StepTrap.h"
#include "filelist/FolderScan.h"

#include <QStringList>

namespace {

const QString SnapshotSetting = QStringLiteral("Snapshot");
const QChar PathSeparator = QLatin1Char('|');

} // namespace

SampleFiles::SampleFiles(SettingsStore &store, Prompts &prompts, QString programFolder, QString handlerTag)
    : m_store(store)
    , m_prompts(prompts)
    , m_programFolder(std::move(programFolder))
    , m_handlerTag(std::move(handlerTag))
{
}

QString SampleFiles::sampleFolder() const
{
    return m_programFolder + QStringLiteral("/Samples");
}

bool SampleFiles::isSnapshotRecorded() const
{
    return !m_store.readSetting(SnapshotSetting, QString()).isEmpty();
}

void SampleFiles::recordSnapshot()
{
    const QStringList names = listFolderFiles(sampleFolder(), QStringLiteral("*.*"));
    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : names)
        paths.append(sampleFolder() + QLatin1Char('/') + name);
    // Full paths, not bare names, are stored, so after the program folder moves the recorded paths
    // no longer exist and pathExists passes over them.
    m_store.writeSetting(SnapshotSetting, scrambleText(paths.join(PathSeparator), snapshotKey()));
}

void SampleFiles::addRecordedFiles(InputList &list)
{
    // A missing key gives "False", which unscrambles to a path that normally does not exist.
    const QString stored = m_store.readSetting(SnapshotSetting, false);
    const QString plain = unscrambleText(stored, snapshotKey());
    // Splitting an empty text would give one empty part, so an empty record is turned into no
    // parts at all.
    const QStringList parts = plain.isEmpty() ? QStringList() : plain.split(PathSeparator);
    for (const QString &part : parts) {
        if (pathExists(part) && !list.contains(part))
            list.append(part);
    }

    // The question is asked even when nothing was appended.
    const bool open = m_prompts.askYesNo(
        applicationTitle(),
        tr("Would you like this software to open the folder where these sample files are stored "
           "(so that you can view them before working with them)?"));
    if (open)
        m_prompts.openFolder(sampleFolder() + QLatin1Char('/'));
}

void SampleFiles::load(InputList &list)
{
    StepTrap trap(m_prompts, ErrorReport::handlerLocation(m_handlerTag));
    trap.step(HandlerSteps::LoadSamples::LoadSampleFiles, [&] { addRecordedFiles(list); });
}
