#pragma once

#include "conversion/OutputClaims.h"

#include <QSet>
#include <QString>

// Where one entry's files go in a run, and whether it is converted at all. The
// intermediate PDF and the unfinished DjVu carry in-progress names beside the
// result; the result itself appears only when it is complete.
struct BookPlan {
    QString source;      // absolute
    QString pdf;         // the intermediate PDF, in-progress name
    QString partialDjvu; // where pdf2djvu writes, in-progress name
    QString djvu;        // the result
    QString refusal;     // set: not converted, and why
    QString warning;     // set: converted, with this said about it (a damaged EPUB)

    bool convertible() const { return refusal.isEmpty(); }
};

// Makes the plans of one run's entries, in list order. Every path comes out
// absolute, resolved against the folder the run started from, so that neither a
// relative output folder nor a name that starts with "-" can mean something else
// to a converter.
class BookPlanner
{
public:
    // runId names the run's in-progress files; privateFolder is where the run
    // folders live (for telling which in-progress files are abandoned).
    BookPlanner(QString runId, QString privateFolder, QString startFolder);

    // outputFolder: the chosen results folder, or empty for "beside the source".
    BookPlan plan(const QString &source, const QString &outputFolder);

    QString absolute(const QString &path) const;

    // Off for a dry run: then planning changes nothing on disk.
    void setClearsAbandonedFiles(bool clears) { m_clearsAbandoned = clears; }

private:
    QString m_runId;
    QString m_privateFolder;
    QString m_startFolder;
    OutputClaims m_claims;
    QSet<QString> m_clearedFolders;
    bool m_clearsAbandoned = true;
};
