/*
 * Listens to the list view's requests to open a row's DjVu file and to show a row's menu, and
 * carries out the per-row actions through the list and the prompts. Positions are 1-based, and
 * most actions return early on a position outside 1 to count. Menu entries remember their row by
 * its item key and look its position up again when chosen. A list that changed while the menu was
 * open still gets the right row, or position 0 when the row is gone.
 */
#include "app/RowActions.h"

#include "app/FileManagerReveal.h"
#include "common/ApplicationTitle.h"
#include "common/Prompts.h"
#include "filelist/InputListView.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QUrl>

RowActions::RowActions(InputListView &list, Prompts &prompts, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_prompts(prompts)
{
    connect(&m_list, &InputListView::resultOpenRequested, this, &RowActions::openResult);
    connect(&m_list, &InputListView::rowMenuRequested, this, &RowActions::showMenu);
}

QMenu *RowActions::menuFor(int position, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("RowMenu"));
    //: Name of the menu of a book in the list, read by screen readers
    menu->setAccessibleName(tr("Book"));
    // An out-of-range position still gets an empty menu rather than null, so the caller can always
    // exec and delete it.
    if (position < 1 || position > m_list.count())
        return menu;
    const ListRow row = m_list.row(position);
    // The menu acts on the row it was opened for, even if the list changes while it is open.
    const quint64 key = m_list.itemKey(position);
    // Scans the list for the saved key on each call. It returns 0 once the row has been removed,
    // which the range checks of openResult, showInFolder and copyReason turn into no action.
    const auto positionNow = [this, key] {
        for (int i = 1; i <= m_list.count(); ++i) {
            if (m_list.itemKey(i) == key)
                return i;
        }
        return 0;
    };
    if (row.hasResult())
        menu->addAction(openLabel(), this, [this, positionNow] { openResult(positionNow()); });
    QAction *show = menu->addAction(showInFolderLabel(), this, [this, positionNow] { showInFolder(positionNow()); });
    // Greyed out when, at the moment the menu opens, neither the DjVu file nor the book exists.
    show->setEnabled(!fileToShow(position).isEmpty());
    if (row.outcome == RowOutcome::Failed)
        menu->addAction(copyReasonLabel(), this, [this, positionNow] { copyReason(positionNow()); });
    menu->addSeparator();
    QAction *remove = menu->addAction(removeLabel(), this, [this, positionNow] { this->remove(positionNow()); });
    // A row that is being converted cannot be removed from its menu.
    remove->setEnabled(!m_list.isConverting(position));
    return menu;
}

void RowActions::showMenu(int position, const QPoint &globalPos)
{
    // The guarded pointer becomes null if the menu is destroyed during exec, for example together
    // with the list, and the delete then does nothing.
    QPointer<QMenu> menu = menuFor(position, &m_list);
    menu->exec(globalPos);
    delete menu;
}

void RowActions::openResult(int position)
{
    if (position < 1 || position > m_list.count())
        return;
    const QString result = m_list.row(position).result;
    if (result.isEmpty())
        return;
    // A result that has vanished from disk gets a warning instead of a silent failed open.
    if (!QFileInfo(result).isFile()) {
        m_prompts.showMessage(applicationTitle(), tr("The DjVu file %1 is not there any more.").arg(result),
                              Prompts::Icon::Warning);
        return;
    }
    // The absolute path gives the opener a complete file URL.
    const QString file = QFileInfo(result).absoluteFilePath();
    // A platform without desktop services (offscreen, minimal) still has the
    // desktop's own opener.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))
        && !QProcess::startDetached(QStringLiteral("xdg-open"), {file}))
        m_prompts.showMessage(applicationTitle(), tr("No program to show %1 was found.").arg(result),
                              Prompts::Icon::Warning);
}

QString RowActions::fileToShow(int position) const
{
    if (position < 1 || position > m_list.count())
        return QString();
    const ListRow row = m_list.row(position);
    // The DjVu file comes first when the row has one and it exists; otherwise the book itself. For
    // example, a failed row shows its EPUB.
    for (const QString &file : {row.hasResult() ? row.result : QString(), row.path}) {
        if (!file.isEmpty() && QFileInfo::exists(file))
            return file;
    }
    return QString();
}

void RowActions::showInFolder(int position)
{
    const QString file = fileToShow(position);
    if (file.isEmpty())
        return;
    // If the callback runs after this object has been destroyed, the guard skips it instead of
    // touching freed prompts.
    revealInFileManager(file, [this, guard = QPointer<RowActions>(this)](const QString &folder) {
        if (guard)
            m_prompts.openFolder(folder);
    });
}

void RowActions::copyReason(int position)
{
    if (position < 1 || position > m_list.count())
        return;
    const ListRow row = m_list.row(position);
    // Copies the full details when there are any, otherwise the short status text.
    QGuiApplication::clipboard()->setText(row.details.isEmpty() ? row.status : row.details);
}

void RowActions::remove(int position)
{
    // Removal is left entirely to the list, including a position of 0 that comes from a vanished
    // row.
    m_list.removeAt(position);
}
