#pragma once

#include <QString>
#include <QStringList>

// Small, valid EPUB files of our own, made with the zip command: the mimetype
// entry first and stored, then the container, package, navigation and chapters.
class EpubFixture
{
public:
    // Writes the book at path; false when zip failed. language is the package's
    // dc:language; paragraphs take their direction from their own letters.
    static bool write(const QString &path, const QString &title, const QStringList &paragraphs,
                      const QString &language = QStringLiteral("en"));
};
