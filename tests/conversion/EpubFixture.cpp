/*
 * Builds a one-chapter EPUB in a temporary folder and packs it with the external zip program.
 * write turns each paragraph into an escaped HTML paragraph and writes five files through put:
 * mimetype, the container, the package document, the NCX and the chapter. The && chain stops at
 * the first write that fails. write then deletes any file already at the target and runs zip
 * twice, first on mimetype alone and then on the META-INF and OEBPS folders. The temporary folder
 * and all its files go away when write returns.
 */
#include "conversion/EpubFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

bool put(const QString &path, const QString &text)
{
    // Parent folders are made first, so nested names like META-INF/container.xml need no separate
    // step. The result is false when open fails or write reports an error.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

QString escaped(const QString &text)
{
    // Escapes &, <, > and double quotes, so a title or paragraph with markup characters stays text
    // inside the XML and attribute values.
    return text.toHtmlEscaped();
}

bool zip(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("zip"), arguments);
    // Success needs the process to finish within 60 seconds, end normally and exit with 0. A zip
    // program that cannot start makes the wait return false.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

bool EpubFixture::write(const QString &path, const QString &title, const QStringList &paragraphs,
                        const QString &language)
{
    // Everything under root lives only until this function returns, which is after both zip runs
    // have read it.
    QTemporaryDir work;
    const QString root = work.path();
    QString body;
    for (const QString &paragraph : paragraphs)
        body += QStringLiteral("<p dir=\"auto\">") + escaped(paragraph) + QStringLiteral("</p>\n");

    // Because the puts are joined with &&, one failed write skips every later file, and write
    // returns false.
    const bool written =
        put(root + QStringLiteral("/mimetype"), QStringLiteral("application/epub+zip"))
        && put(root + QStringLiteral("/META-INF/container.xml"),
               QStringLiteral("<?xml version=\"1.0\"?>\n"
                              "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
                              "<rootfiles><rootfile full-path=\"OEBPS/content.opf\" "
                              "media-type=\"application/oebps-package+xml\"/></rootfiles>\n</container>\n"))
        && put(root + QStringLiteral("/OEBPS/content.opf"),
               QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">\n"
                              "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                              "<dc:title>") + escaped(title)
                   + QStringLiteral("</dc:title><dc:language>") + escaped(language)
                   + QStringLiteral("</dc:language>"
                                    "<dc:identifier id=\"id\">quorvane-test-book</dc:identifier>\n</metadata>\n"
                                    "<manifest>\n"
                                    "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n"
                                    "<item id=\"c1\" href=\"chapter1.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
                                    "</manifest>\n<spine toc=\"ncx\"><itemref idref=\"c1\"/></spine>\n</package>\n"))
        && put(root + QStringLiteral("/OEBPS/toc.ncx"),
               QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">\n"
                              "<head><meta name=\"dtb:uid\" content=\"quorvane-test-book\"/></head>\n"
                              "<docTitle><text>") + escaped(title)
                   + QStringLiteral("</text></docTitle>\n<navMap><navPoint id=\"p1\" playOrder=\"1\">"
                                    "<navLabel><text>Chapter 1</text></navLabel><content src=\"chapter1.xhtml\"/>"
                                    "</navPoint></navMap>\n</ncx>\n"))
        && put(root + QStringLiteral("/OEBPS/chapter1.xhtml"),
               QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"") + escaped(language)
                   + QStringLiteral("\"><head><title>") + escaped(title)
                   + QStringLiteral("</title></head>\n<body>\n<h1 dir=\"auto\">") + escaped(title) + QStringLiteral("</h1>\n") + body
                   + QStringLiteral("</body></html>\n"));
    if (!written)
        return false;

    // The path is made absolute because zip runs with root as its working folder; a relative path
    // would be resolved inside the temporary folder.
    const QString target = QFileInfo(path).absoluteFilePath();
    // Any old archive is removed first, so the first zip run starts a fresh file and the second
    // run adds its entries to that same file.
    QFile::remove(target);
    // The first run stores mimetype uncompressed (-0) with no extra file attributes (-X). The
    // second run recurses (-r), compresses at level 9, and leaves out directory entries (-D). -q
    // silences both runs.
    return zip(root, {QStringLiteral("-X0q"), target, QStringLiteral("mimetype")})
        && zip(root, {QStringLiteral("-Xr9Dq"), target, QStringLiteral("META-INF"), QStringLiteral("OEBPS")});
}
