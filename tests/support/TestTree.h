#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary folder that tests fill with fixture files and folders.
class TestTree
{
public:
    TestTree();

    QString root() const { return m_dir.path(); }
    // root + "/" + relative
    QString path(const QString &relative) const;

    QString writeFile(const QString &relative, const QByteArray &content = QByteArray("x"));
    QString makeFolder(const QString &relative);
    QString makeLink(const QString &relative, const QString &target);
    static QByteArray readFile(const QString &path);

    // True when the current user really is refused a folder's listing with mode 0
    // (root is not), so tests can tell whether the case can be made.
    static bool permissionsAreEnforced();

private:
    QTemporaryDir m_dir;
};
