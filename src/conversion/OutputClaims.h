#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>

// The DjVu results the entries of one run will write. An entry whose result
// would replace its own source (a ".djvu" in the list, converted beside itself), or
// the result of an earlier entry of the same run (two books of one name into one
// folder), is not converted, so nothing the user has is lost to the run itself.
class OutputClaims
{
    Q_DECLARE_TR_FUNCTIONS(OutputClaims)

public:
    // Empty when the entry may write its result at djvuPath, which is then claimed
    // for it; otherwise why it may not.
    QString claim(const QString &source, const QString &djvuPath);

private:
    // The path as the file system will resolve it: the real folder plus the name.
    static QString resolved(const QString &path);

    QHash<QString, QString> m_claimedBy;
};
