/*
 * Gathers the desktop-facing helpers around the list view. A run-end notice is fed by the
 * presenter's endAnnounced signal, and the row actions are created for the list. A keeper that
 * restores and saves the list is added only on request. A notifier passed in is used as given;
 * otherwise one is created and owned here.
 */
#include "app/DesktopIntegration.h"

#include "app/FreedesktopNotifier.h"
#include "app/ListKeeper.h"
#include "app/RowActions.h"
#include "app/RunEndNotice.h"
#include "app/RunPresenter.h"
#include "filelist/InputListView.h"

DesktopIntegration::DesktopIntegration(QWidget &window, InputListView &list, RunPresenter &presenter,
                                       Prompts &prompts, DesktopNotifier *notifier, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_prompts(prompts)
{
    // The owned notifier is declared before the notice that refers to it, so it is destroyed after
    // the notice.
    if (!notifier) {
        m_ownNotifier = std::make_unique<FreedesktopNotifier>(desktopEntry());
        notifier = m_ownNotifier.get();
    }
    m_runEndNotice = std::make_unique<RunEndNotice>(*notifier, window);
    connect(&presenter, &RunPresenter::endAnnounced, m_runEndNotice.get(), &RunEndNotice::runEnded);
    m_rowActions = std::make_unique<RowActions>(list, prompts);
}

DesktopIntegration::~DesktopIntegration() = default;

QString DesktopIntegration::desktopEntry()
{
    return QStringLiteral(QUORVANE_APP_ID);
}

void DesktopIntegration::keepListIn(const QString &fileName)
{
    // A second call is ignored, so the list is restored only once and the first file name stays in
    // use.
    if (m_listKeeper)
        return;
    m_listKeeper = std::make_unique<ListKeeper>(m_list, m_prompts, fileName);
    m_listKeeper->restore();
}

void DesktopIntegration::flushList()
{
    // Before keepListIn has run, there is nothing to write.
    if (m_listKeeper)
        m_listKeeper->flush();
}
