#pragma once

#include <QObject>
#include <QString>

#include <memory>

class DesktopNotifier;
class InputListView;
class ListKeeper;
class Prompts;
class QWidget;
class RowActions;
class RunEndNotice;
class RunPresenter;

// What a desktop user expects of the window beside its described commands: the
// list kept between sessions, word on the desktop when a run ends while the user
// is elsewhere, and each row's result one click away.
class DesktopIntegration : public QObject
{
    Q_OBJECT

public:
    // notifier null: the desktop's notification service.
    DesktopIntegration(QWidget &window, InputListView &list, RunPresenter &presenter, Prompts &prompts,
                       DesktopNotifier *notifier, QObject *parent = nullptr);
    ~DesktopIntegration() override;

    // Restores the list kept in the file and keeps it there from now on.
    void keepListIn(const QString &fileName);
    // Writes a change of the list that is still waiting to be written.
    void flushList();

    RowActions &rowActions() { return *m_rowActions; }
    // The name the desktop knows the program and its icon by.
    static QString desktopEntry();

private:
    InputListView &m_list;
    Prompts &m_prompts;
    std::unique_ptr<DesktopNotifier> m_ownNotifier;
    std::unique_ptr<RunEndNotice> m_runEndNotice;
    std::unique_ptr<RowActions> m_rowActions;
    std::unique_ptr<ListKeeper> m_listKeeper;
};
