#pragma once

#include <QString>

// What the converter runtime archive records about the toolkit it was made from
// (its zip comment, "quorvane-runtime toolkit=6.13.0 package=6.13.0+repack-2"),
// held against the toolkit installed now. An archive made from another toolkit
// would start its old Python tree on the newer system libraries.
class RuntimeArchiveVersion
{
public:
    struct Toolkit
    {
        QString version; // the toolkit's own version, "6.13.0"
        QString package; // its Debian package's version; empty when dpkg did not install it
    };

    explicit RuntimeArchiveVersion(QString toolkitTree = QStringLiteral("/usr/lib/calibre"),
                                   QString packageStatus = QStringLiteral("/var/lib/dpkg/status"));

    // Empty fields when the archive cannot be read or records nothing.
    static Toolkit recordedIn(const QString &archivePath);
    Toolkit installed() const;

    // Empty when the archive fits the installed toolkit, or when either side cannot
    // tell (an archive from before versions were recorded, no toolkit found);
    // otherwise what differs and how to make the archive again.
    QString mismatch(const QString &archivePath) const;

    // A Failure with mismatch()'s text, against the toolkit in its usual place.
    static void requireInstalledToolkit(const QString &archivePath);

private:
    QString toolkitVersion() const;
    QString packageVersion() const;

    QString m_toolkitTree;
    QString m_packageStatus;
};
