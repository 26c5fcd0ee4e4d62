/*
 * Builds fixture trees inside one QTemporaryDir that lives as long as the object. Every helper
 * joins the relative name to the root and creates missing parent folders first, so a single call
 * can place a deeply nested file or link.
 */
#include "support/TestTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

TestTree::TestTree() = default;

QString TestTree::path(const QString &relative) const
{
    return m_dir.path() + QLatin1Char('/') + relative;
}

QString TestTree::writeFile(const QString &relative, const QByteArray &content)
{
    const QString full = path(relative);
    // Without the parent folders the open below would fail for a nested name like "a/b/c.txt".
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    // A failed open is silent: the path is still returned, and no file exists there.
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return full;
}

QString TestTree::makeFolder(const QString &relative)
{
    const QString full = path(relative);
    QDir().mkpath(full);
    return full;
}

QString TestTree::makeLink(const QString &relative, const QString &target)
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    // The link is made even when the target does not exist, so tests can build dangling links.
    QFile::link(target, full);
    return full;
}

QByteArray TestTree::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestTree::permissionsAreEnforced()
{
    // Only the effective user ID is checked: 0 means root, which is allowed to read folders
    // whatever their mode.
    return ::geteuid() != 0;
}
