#pragma once

#include "filelist/ListRow.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class InputListView;
class Prompts;

// Keeps the input list between sessions: restores it from its file once, then
// writes the file again shortly after the paths, their order or a row's outcome
// change, several changes at once. A book that was waiting or being converted
// when the program ended (a crash or a kill included) is waiting again.
class ListKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds SaveDelay{250};

    ListKeeper(InputListView &list, Prompts &prompts, QString fileName, QObject *parent = nullptr);
    // Writes what is still waiting to be written.
    ~ListKeeper() override;

    // Appends the kept rows to the list and from then on keeps it. A file that
    // cannot be read is set aside under another name, with a notice.
    void restore();
    // Writes now when a change waits.
    void flush();

    const QString &fileName() const { return m_fileName; }
    static QString setAsideName(const QString &fileName);

private:
    void changed();
    void save();
    QList<ListRow> rows() const;

    InputListView &m_list;
    Prompts &m_prompts;
    QString m_fileName;
    QTimer m_saveTimer;
    bool m_keeping = false;
    bool m_toldWriteFailure = false;
};
