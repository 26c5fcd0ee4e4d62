#pragma once

#include <QStringList>

class FileAdmission;
class InputList;
class Prompts;
class QMimeData;

// Files and folders dropped on the list from a file manager: files are appended as
// given when FileAdmission admits them, folders are scanned with every folder below
// them. What was refused is named in one message at the end of the drop.
class ListDropHandler
{
public:
    // handlerTag names the drop in error reports.
    ListDropHandler(InputList &list, Prompts &prompts, QString handlerTag);

    // True when the drag offers a list of local files; anything else is refused.
    bool accepts(const QMimeData &data) const;
    void drop(const QMimeData &data);

    // The drop itself, from the paths in the order the file manager gave them.
    // A failure with one path is reported once and the next path is handled.
    void dropPaths(const QStringList &paths);
    // The same, leaving the message to the caller, who may have refused more.
    void dropPaths(const QStringList &paths, FileAdmission &admission);

    static QStringList localPaths(const QMimeData &data);

private:
    InputList &m_list;
    Prompts &m_prompts;
    QString m_handlerTag;
};
