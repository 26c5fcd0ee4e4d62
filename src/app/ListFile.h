#pragma once

#include "filelist/ListRow.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

// The input list as it is kept between sessions: a small JSON file in the user's
// data folder with a version and one entry per row.
//   {"version": 1, "books": [{"path": ..., "outcome": "done", "status": ...,
//                              "details": ..., "result": ...}, ...]}
class ListFile
{
    Q_DECLARE_TR_FUNCTIONS(ListFile)

public:
    static constexpr int Version = 1;

    struct Contents {
        QList<ListRow> rows;
        // Set when the file is there but cannot be taken as a list: why.
        QString problem;
    };

    // ~/.local/share/Marvetta/Quorvane/list.json (XDG_DATA_HOME is honoured).
    static QString defaultFileName();

    // No file: an empty list.
    static Contents read(const QString &fileName);
    // Replaces the file as a whole, never leaving half of one; a Failure when it cannot.
    static void write(const QString &fileName, const QList<ListRow> &rows);

    static QByteArray toJson(const QList<ListRow> &rows);
    static Contents fromJson(const QByteArray &json);
};
