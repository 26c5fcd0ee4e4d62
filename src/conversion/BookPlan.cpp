/*
 * Turns a source and an output folder into a run entry's plan: absolute paths, a check of the
 * book, a claim on its result, and in-progress names for its intermediate files. The planner keeps
 * its claims and its cleared folders across calls, so later entries are planned against the
 * earlier ones.
 */
#include "conversion/BookPlan.h"

#include "common/FileUtilities.h"
#include "conversion/BookCheck.h"
#include "conversion/InProgressName.h"
#include "conversion/OutputNaming.h"

#include <QDir>
#include <QFileInfo>

BookPlanner::BookPlanner(QString runId, QString privateFolder, QString startFolder)
    : m_runId(std::move(runId))
    , m_privateFolder(std::move(privateFolder))
    , m_startFolder(std::move(startFolder))
{
}

QString BookPlanner::absolute(const QString &path) const
{
    // An empty path stays empty rather than becoming the start folder.
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QDir(m_startFolder).absoluteFilePath(path));
}

BookPlan BookPlanner::plan(const QString &source, const QString &outputFolder)
{
    BookPlan plan;
    plan.source = absolute(source);
    const EntryPaths paths = outputFolder.isEmpty() ? OutputNaming::besideSource(plan.source)
                                                    : OutputNaming::inFolder(absolute(outputFolder), plan.source);
    plan.djvu = paths.djvu;

    const BookCheck check = BookCheck::of(plan.source);
    if (!check.convertible()) {
        plan.refusal = check.reason;
        // A refused book returns with only source and djvu set; its pdf and partialDjvu stay
        // empty.
        return plan;
    }
    if (check.verdict == BookCheck::Verdict::DamagedEpub)
        plan.warning = check.reason;
    // A non-empty answer refuses the book.
    plan.refusal = m_claims.claim(plan.source, plan.djvu);
    if (!plan.refusal.isEmpty())
        return plan;

    // What a killed run left in this folder goes before this run adds its own.
    const QString folder = folderOf(plan.djvu);
    // Each folder is cleared at most once by this planner, before its first in-progress name is
    // made.
    if (m_clearsAbandoned && !m_clearedFolders.contains(folder)) {
        m_clearedFolders.insert(folder);
        InProgressName::removeAbandoned(folder, m_privateFolder);
    }
    plan.pdf = OutputNaming::unusedIntermediate(InProgressName::of(paths.pdf, m_runId));
    plan.partialDjvu = OutputNaming::unusedIntermediate(InProgressName::of(plan.djvu, m_runId));
    return plan;
}
