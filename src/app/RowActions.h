#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class InputListView;
class Prompts;
class QMenu;
class QWidget;

// What a row of the list leads to: its DjVu file opened in the desktop's viewer
// (double-click or Enter on a converted row), and the rows' menu (right-click, the
// menu key, Shift+F10) with Open DjVu, Show in Folder, Copy Reason and Remove from
// List.
class RowActions : public QObject
{
    Q_OBJECT

public:
    RowActions(InputListView &list, Prompts &prompts, QObject *parent = nullptr);

    // The row's menu; the caller owns it.
    QMenu *menuFor(int position, QWidget *parent);

    void openResult(int position);
    void showInFolder(int position);
    void copyReason(int position);
    void remove(int position);

    //: Menu of a book in the list: opens its DjVu file
    static QString openLabel() { return tr("Open DjVu"); }
    //: Menu of a book in the list: shows its file in the file manager
    static QString showInFolderLabel() { return tr("Show in Folder"); }
    //: Menu of a book in the list: copies why its conversion failed
    static QString copyReasonLabel() { return tr("Copy Reason"); }
    //: Menu of a book in the list
    static QString removeLabel() { return tr("Remove from List"); }

private:
    void showMenu(int position, const QPoint &globalPos);
    // The row's DjVu file, or else its book, when it is there.
    QString fileToShow(int position) const;

    InputListView &m_list;
    Prompts &m_prompts;
};
