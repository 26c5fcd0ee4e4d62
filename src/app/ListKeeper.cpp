#include "app/ListKeeper.h"

#include "app/ListFile.h"
#include "common/ApplicationTitle.h"
#include "common/Failure.h"
#include "common/Prompts.h"
#include "filelist/InputListView.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// What the list shows again at the next start.
ListRow restored(ListRow row)
{
    switch (row.outcome) {
    case RowOutcome::Done:
    case RowOutcome::Failed:
    case RowOutcome::Skipped:
    case RowOutcome::Stopped:
        return row;
    case RowOutcome::Waiting:
        // Cut off by the end of the program: it starts over with the next run.
        //: Status of a book in the list: not converted yet
        return ListRow{row.path, RowOutcome::Waiting, QCoreApplication::translate("ListKeeper", "Waiting"), QString(),
                       QString()};
    case RowOutcome::None:
        break;
    }
    return ListRow{row.path, RowOutcome::None, QString(), QString(), QString()};
}

} // namespace

ListKeeper::ListKeeper(InputListView &list, Prompts &prompts, QString fileName, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_prompts(prompts)
    , m_fileName(std::move(fileName))
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SaveDelay);
    connect(&m_saveTimer, &QTimer::timeout, this, &ListKeeper::save);
}

ListKeeper::~ListKeeper()
{
    if (!m_saveTimer.isActive())
        return;
    // No one is left to tell of a failure at this point.
    try {
        ListFile::write(m_fileName, rows());
    } catch (const Failure &) {
    }
}

QString ListKeeper::setAsideName(const QString &fileName)
{
    return fileName + QStringLiteral(".unreadable");
}

void ListKeeper::restore()
{
    if (m_keeping)
        return;
    const ListFile::Contents contents = ListFile::read(m_fileName);
    if (!contents.problem.isEmpty()) {
        const QString aside = setAsideName(m_fileName);
        QFile::remove(aside);
        const bool setAside = QFile::rename(m_fileName, aside);
        m_prompts.showMessage(applicationTitle(),
                              setAside ? tr("The list of books kept from the last session, %1, could not be read "
                                            "(%2). It was set aside as %3, and the list starts empty.")
                                             .arg(m_fileName, contents.problem, aside)
                                       : tr("The list of books kept from the last session, %1, could not be read "
                                            "(%2). The list starts empty.")
                                             .arg(m_fileName, contents.problem),
                              Prompts::Icon::Warning);
    }
    for (const ListRow &row : contents.rows)
        m_list.appendRow(restored(row), !QFileInfo::exists(row.path));
    m_keeping = true;
    connect(&m_list, &InputListView::contentChanged, this, &ListKeeper::changed);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &ListKeeper::flush);
    // The set-aside file makes way for the list as it now is.
    if (!contents.problem.isEmpty())
        changed();
}

void ListKeeper::flush()
{
    if (m_saveTimer.isActive()) {
        m_saveTimer.stop();
        save();
    }
}

void ListKeeper::changed()
{
    // Many changes in a row (a folder of books added, books ending at once) make one write.
    if (!m_saveTimer.isActive())
        m_saveTimer.start();
}

QList<ListRow> ListKeeper::rows() const
{
    QList<ListRow> rows;
    rows.reserve(m_list.count());
    for (int i = 1; i <= m_list.count(); ++i)
        rows.append(m_list.row(i));
    return rows;
}

void ListKeeper::save()
{
    try {
        ListFile::write(m_fileName, rows());
    } catch (const Failure &failure) {
        // Said once a session: the list is saved after every change.
        if (m_toldWriteFailure)
            return;
        m_toldWriteFailure = true;
        m_prompts.showMessage(applicationTitle(),
                              tr("The list of books cannot be saved to %1: %2\n\nIt will not be shown "
                                 "again the next time the program starts.")
                                  .arg(m_fileName, failure.description()),
                              Prompts::Icon::Warning);
    }
}
