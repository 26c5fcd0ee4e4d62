#pragma once

#include <QStringList>

class InputList;
class Prompts;
class QMimeData;

// Files and folders dropped on the list from a file manager: files are appended as
// given, folders are scanned with every folder below them.
class ListDropHandler
{
public:
    ListDropHandler(InputList &list, Prompts &prompts);

    // True when the drag offers a list of local files; anything else is refused.
    bool ListView1_OLEDragOver(const QMimeData &data) const;
    void ListView1_OLEDragDrop(const QMimeData &data);

    // The drop itself, from the paths in the order the file manager gave them.
    // A failure with one path is reported once and the next path is handled.
    void DropPaths(const QStringList &paths);

    static QStringList LocalPaths(const QMimeData &data);

private:
    InputList &m_list;
    Prompts &m_prompts;
};
