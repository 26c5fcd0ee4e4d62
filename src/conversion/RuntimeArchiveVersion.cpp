/*
 * Reads the toolkit and package versions recorded in the runtime archive's zip comment, reads the
 * installed ones from the toolkit's constants.py and the dpkg status file, and turns a difference
 * into a translated message. requireInstalledToolkit then turns that message into a Failure. Only
 * sides that are both known are compared, so an archive with no recorded version, or a toolkit
 * that cannot be found, never blocks a run. The archive is opened only to read its comment and is
 * closed again at once.
 */
#include "conversion/RuntimeArchiveVersion.h"

#include "common/Failure.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <zip.h>

namespace {

const QString ToolkitPackage = QStringLiteral("calibre");

QString describe(const RuntimeArchiveVersion::Toolkit &toolkit)
{
    // With version "6.13.0" and package "6.13.0+repack-2", the result is "6.13.0 (package
    // 6.13.0+repack-2)"; with no package, it is just "6.13.0".
    const QString version = toolkit.version.isEmpty()
        ? QCoreApplication::translate("RuntimeArchiveVersion", "an unknown version")
        : toolkit.version;
    if (toolkit.package.isEmpty())
        return version;
    //: %1 the toolkit's version, %2 its Debian package's version
    return QCoreApplication::translate("RuntimeArchiveVersion", "%1 (package %2)").arg(version, toolkit.package);
}

// Two sides differ only when both are known.
bool differ(const QString &recorded, const QString &installed)
{
    // Recorded "6.13.0" against installed "" is no difference.
    return !recorded.isEmpty() && !installed.isEmpty() && recorded != installed;
}

} // namespace

RuntimeArchiveVersion::RuntimeArchiveVersion(QString toolkitTree, QString packageStatus)
    : m_toolkitTree(std::move(toolkitTree))
    , m_packageStatus(std::move(packageStatus))
{
}

RuntimeArchiveVersion::Toolkit RuntimeArchiveVersion::recordedIn(const QString &archivePath)
{
    Toolkit recorded;
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return recorded;
    int length = 0;
    // The comment comes back as raw bytes of the given length and is decoded as UTF-8 here.
    const char *comment = zip_get_archive_comment(archive, &length, ZIP_FL_ENC_RAW);
    const QString text = comment ? QString::fromUtf8(comment, length).trimmed() : QString();
    zip_discard(archive);

    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A comment without the leading marker word is treated as recording nothing.
    if (words.value(0) != QStringLiteral("quorvane-runtime"))
        return recorded;
    // Both prefixes are eight characters long. Unknown words are ignored, and a repeated key keeps
    // its last value.
    for (const QString &word : words.mid(1)) {
        if (word.startsWith(QStringLiteral("toolkit=")))
            recorded.version = word.mid(8);
        else if (word.startsWith(QStringLiteral("package=")))
            recorded.package = word.mid(8);
    }
    return recorded;
}

RuntimeArchiveVersion::Toolkit RuntimeArchiveVersion::installed() const
{
    return {toolkitVersion(), packageVersion()};
}

QString RuntimeArchiveVersion::mismatch(const QString &archivePath) const
{
    const Toolkit recorded = recordedIn(archivePath);
    // Without a recorded toolkit version there is no mismatch, even when a package version is
    // recorded.
    if (recorded.version.isEmpty())
        return QString();
    const Toolkit now = installed();
    // Recorded 6.13.0 with package 6.13.0+repack-2, against an installed 6.13.0 that dpkg did not
    // install (empty package), is no mismatch.
    if (!differ(recorded.version, now.version) && !differ(recorded.package, now.package))
        return QString();
    //: %1 the archive's path, %2 the toolkit's version it was made from, %3 the installed one;
    //: the command in quotes stays as it is
    return QCoreApplication::translate("RuntimeArchiveVersion",
                                       "The converter runtime archive \"%1\" was made from e-book toolkit %2, but "
                                       "toolkit %3 is installed now. Make the archive again from the installed toolkit: "
                                       "run \"sudo dpkg-reconfigure quorvane\" for the Debian package, or rebuild "
                                       "Quorvane when it was built from source.")
        .arg(archivePath, describe(recorded), describe(now));
}

void RuntimeArchiveVersion::requireInstalledToolkit(const QString &archivePath)
{
    // Default paths: the toolkit under /usr/lib/calibre and the dpkg status file.
    const QString problem = RuntimeArchiveVersion().mismatch(archivePath);
    if (!problem.isEmpty())
        throw Failure(Failure::FileNotFound, problem);
}

QString RuntimeArchiveVersion::toolkitVersion() const
{
    QFile constants(m_toolkitTree + QStringLiteral("/calibre/constants.py"));
    if (!constants.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // The line the archive's build reads too: numeric_version = (6, 13, 0)
    static const QRegularExpression line(QStringLiteral("^numeric_version\\s*=\\s*\\(([0-9][0-9, ]*)\\)"));
    while (!constants.atEnd()) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(constants.readLine()));
        if (match.hasMatch())
            return match.captured(1).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return QString();
}

QString RuntimeArchiveVersion::packageVersion() const
{
    QFile status(m_packageStatus);
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // One stanza per package, separated by empty lines; only an installed toolkit counts.
    // Continuation lines start with a space, so they never look like a field.
    bool ours = false;
    bool isInstalled = false;
    QString version;
    // At the end of the file an empty line is made up, so the last stanza is closed like any
    // other.
    while (true) {
        const bool atEnd = status.atEnd();
        QByteArray line = atEnd ? QByteArray() : status.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.isEmpty()) {
            // The toolkit's stanza has just ended. "Status: install ok installed" returns its
            // version, while "deinstall ok config-files" returns empty.
            if (ours)
                return isInstalled ? version : QString();
            if (atEnd)
                return QString();
            // Per-stanza state is reset; ours needs no reset, because a true value has already
            // returned.
            isInstalled = false;
            version.clear();
            continue;
        }
        // "Package: " and "Version: " are both nine characters. Fields may come in any order
        // within a stanza.
        if (line.startsWith("Package: "))
            ours = QString::fromUtf8(line.mid(9)) == ToolkitPackage;
        else if (line.startsWith("Status: "))
            isInstalled = line.endsWith(" installed");
        else if (line.startsWith("Version: "))
            version = QString::fromUtf8(line.mid(9));
    }
}
