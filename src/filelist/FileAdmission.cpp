/*
 * Decides whether a named path may join the list and gathers every refusal for one closing
 * message. refusal() gives the reason for a single path. admit() and refuse() collect the refused
 * entries, and addUnreadableNames() adds to a count of names that are not UTF-8. reportText()
 * turns both into at most two paragraphs, and report() shows them only when something was refused.
 */
#include "filelist/FileAdmission.h"

#include "common/ApplicationTitle.h"
#include "common/FileUtilities.h"
#include "common/Prompts.h"
#include "filelist/FolderScan.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

QString FileAdmission::refusal(const QString &path)
{
    // This stat follows links, so a link to a regular file passes here.
    if (isExistingFile(path))
        return QString();
    // An embedded NUL would cut the encoded name short, and stat would then look at a different
    // path.
    if (path.isEmpty() || path.contains(QChar(0)))
        return tr("not a usable name");
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        // A missing part of the path reads as plain "not found"; any other error keeps the
        // system's own text.
        if (errno == ENOENT || errno == ENOTDIR)
            return tr("not found");
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode))
        //: why a path was not added: it is a folder
        return tr("a folder");
    return tr("not a regular file");
}

bool FileAdmission::admit(const QString &path)
{
    const QString reason = refusal(path);
    if (reason.isEmpty())
        return true;
    refuse(path, reason);
    return false;
}

void FileAdmission::refuse(const QString &entry, const QString &reason)
{
    m_refused.append({entry, reason});
}

void FileAdmission::addUnreadableNames(int count)
{
    m_unreadableNames += count;
}

QString FileAdmission::reportText() const
{
    QStringList paragraphs;
    if (!m_refused.isEmpty()) {
        QStringList lines{tr("Not added to the list (only files can be converted):")};
        // Only the first MostNamed entries are named: with 25 refused, 20 lines follow and then
        // "and 5 more".
        for (qsizetype i = 0; i < m_refused.size() && i < MostNamed; ++i)
            //: %1 a path (quoted), %2 why it was not added
            lines.append(tr("%1: %2").arg(quoted(m_refused.at(i).entry), m_refused.at(i).reason));
        if (m_refused.size() > MostNamed)
            lines.append(tr("and %1 more").arg(m_refused.size() - MostNamed));
        paragraphs.append(lines.join(QLatin1Char('\n')));
    }
    if (m_unreadableNames > 0) {
        paragraphs.append(
            m_unreadableNames == 1
                ? tr("1 file or folder was left out of the folder scan: their names are not valid UTF-8, so they "
                     "cannot be handed on to the converters. Rename them to add them.")
                : tr("%1 files or folders were left out of the folder scan: their names are not valid UTF-8, so they "
                     "cannot be handed on to the converters. Rename them to add them.")
                      .arg(m_unreadableNames));
    }
    // A blank line separates the two paragraphs; the text is empty when neither has anything to
    // say.
    return paragraphs.join(QStringLiteral("\n\n"));
}

void FileAdmission::report(Prompts &prompts) const
{
    if (hasRefusals())
        prompts.showMessage(applicationTitle(), reportText(), Prompts::Icon::Warning);
}
