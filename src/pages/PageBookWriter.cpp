/*
 * Drives the DjVu build as a chain of asynchronous steps on one QProcess. start checks the tools
 * and the book, then each encodeNextPage renders a page and runs an encoder. toolEnded then calls
 * the stored continuation, which leads to bundle and finally setMetadata. Any failure is printed
 * and ends the chain through finished(1); success ends it through finished(0).
 */
#include "pages/PageBookWriter.h"

#include "conversion/EpubArchive.h"
#include "pages/DjvusedScript.h"
#include "pages/PageEncoder.h"
#include "pages/PageRenderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace {

const QStringList Tools{QStringLiteral("c44"), QStringLiteral("cjb2"), QStringLiteral("djvm"), QStringLiteral("djvused")};

} // namespace

PageBookWriter::PageBookWriter(Options options, FILE *progress, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_progress(progress)
{
    // With stdout and stderr merged, toolEnded can quote the tool's last output line whichever
    // stream the error went to.
    m_tool.setProcessChannelMode(QProcess::MergedChannels);
    // A null standard input keeps a tool that reads input from waiting for it.
    m_tool.setStandardInputFile(QProcess::nullDevice());
    connect(&m_tool, &QProcess::finished, this, &PageBookWriter::toolEnded);
    connect(&m_tool, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a failed start is handled here. A tool that starts and then crashes reaches
        // toolEnded through finished instead, so the failure is reported once.
        if (error == QProcess::FailedToStart)
            fail(m_toolName + QStringLiteral(" could not be started: ") + m_tool.errorString());
    });
}

void PageBookWriter::start()
{
    // The work is queued to the event loop, so a caller can connect finished after start and still
    // receive an immediate failure.
    QTimer::singleShot(0, this, [this] {
        for (const QString &tool : Tools) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                return fail(tool + QStringLiteral(" is not installed (it comes with DjVuLibre, package djvulibre-bin)"));
        }
        m_archive = std::make_unique<EpubArchive>(m_options.epub);
        if (!m_archive->isOpen())
            return fail(QStringLiteral("the book cannot be opened as an EPUB file"));
        m_spine = PictureBookSpine::read(*m_archive);
        if (!m_spine.problem.isEmpty())
            return fail(QStringLiteral("the book cannot be read: ") + m_spine.problem);
        if (m_spine.pages.isEmpty())
            return fail(QStringLiteral("the book has no picture pages"));
        const QString folder = m_options.workFolder.isEmpty() ? QDir::tempPath() : m_options.workFolder;
        // QTemporaryDir replaces XXXXXX with a unique name and removes the folder when the writer
        // is destroyed.
        m_pagesFolder = std::make_unique<QTemporaryDir>(folder + QStringLiteral("/quorvane-pages-XXXXXX"));
        if (!m_pagesFolder->isValid())
            return fail(QStringLiteral("no folder for the pages: ") + m_pagesFolder->errorString());
        encodeNextPage();
    });
}

QString PageBookWriter::pageFile(int index) const
{
    // The name is relative to the pages folder, the working directory run sets. Index 0 gives
    // "p0001.djvu".
    return QStringLiteral("p%1.djvu").arg(index + 1, 4, 10, QLatin1Char('0'));
}

void PageBookWriter::encodeNextPage()
{
    // m_next counts the pages already encoded on each call after the first. With 3 pages the calls
    // print "page 1 of 3" through "page 3 of 3", and the last one goes on to bundle.
    if (m_next > 0) {
        std::fprintf(m_progress, "page %d of %d\n", m_next, int(m_spine.pages.size()));
        std::fflush(m_progress);
    }
    if (m_next >= m_spine.pages.size())
        return bundle();

    const int index = m_next++;
    const PicturePage &page = m_spine.pages[index];
    const QString which = QStringLiteral("page %1 (%2)").arg(index + 1).arg(page.path);
    const PageRenderer::Result rendered =
        PageRenderer::render(*m_archive, page, m_options.dpi, m_pagesFolder->filePath(QStringLiteral("book")));
    if (rendered.image.isNull())
        return fail(which + QStringLiteral(" cannot be drawn: ") + rendered.problem);
    const QString base = m_pagesFolder->filePath(QStringLiteral("page"));
    const PageEncoder::Call call =
        PageEncoder::prepare(rendered.image, base, m_pagesFolder->filePath(pageFile(index)), m_options.dpi);
    if (call.tool.isEmpty())
        return fail(which + QStringLiteral(" cannot be written to ") + m_pagesFolder->path());
    // Recording the netpbm file lets toolEnded delete it and name the page in an error.
    m_toolInput = call.input;
    m_pageName = which;
    run(call.tool, call.arguments, [this] { encodeNextPage(); });
}

void PageBookWriter::bundle()
{
    // The output path is made absolute because the tool runs inside the pages folder.
    QStringList arguments{QStringLiteral("-c"), QFileInfo(m_options.output).absoluteFilePath()};
    for (int i = 0; i < m_spine.pages.size(); ++i)
        arguments.append(pageFile(i));
    run(QStringLiteral("djvm"), arguments, [this] { setMetadata(); });
}

void PageBookWriter::setMetadata()
{
    const QString script = DjvusedScript::of(m_spine.title, m_spine.author, m_spine.outline);
    // With no title, author or outline, djvused is not run at all.
    if (script.isEmpty())
        return emit finished(0);
    const QString scriptFile = m_pagesFolder->filePath(QStringLiteral("metadata.djvused"));
    QFile file(scriptFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0 || !file.flush())
        return fail(QStringLiteral("the metadata cannot be written to ") + m_pagesFolder->path());
    // The file is closed before djvused reads it, so all of the script is on disk.
    file.close();
    // -s saves the changes into the bundled document in place.
    run(QStringLiteral("djvused"),
        {QStringLiteral("-f"), scriptFile, QStringLiteral("-s"), QFileInfo(m_options.output).absoluteFilePath()},
        [this] { emit finished(0); });
}

void PageBookWriter::run(const QString &tool, const QStringList &arguments, std::function<void()> next)
{
    m_toolName = tool;
    m_afterTool = std::move(next);
    m_tool.setWorkingDirectory(m_pagesFolder->path());
    m_tool.start(QStandardPaths::findExecutable(tool), arguments, QIODevice::ReadOnly);
}

void PageBookWriter::toolEnded(int exitCode, QProcess::ExitStatus status)
{
    if (!m_toolInput.isEmpty())
        QFile::remove(m_toolInput);
    if (status != QProcess::NormalExit || exitCode != 0) {
        // Only the last non-empty line of the tool's output is quoted.
        const QString said = QString::fromLocal8Bit(m_tool.readAll()).trimmed().section(QLatin1Char('\n'), -1);
        QString problem = (m_toolInput.isEmpty() ? QString() : m_pageName + QStringLiteral(": ")) + m_toolName
            + (status == QProcess::NormalExit ? QStringLiteral(" failed (exit code %1)").arg(exitCode)
                                              : QStringLiteral(" ended abnormally"));
        if (!said.isEmpty())
            problem += QStringLiteral(": ") + said;
        return fail(problem);
    }
    // Successful output is read and discarded, so it cannot appear in a later tool's error.
    m_tool.readAll();
    // Cleared so the bundling and metadata tools are not reported or cleaned up as encoders.
    m_toolInput.clear();
    // The continuation is moved out first because calling it starts the next tool, and run then
    // overwrites m_afterTool while it is executing.
    const std::function<void()> next = std::move(m_afterTool);
    next();
}

void PageBookWriter::fail(const QString &problem)
{
    std::fprintf(stderr, "quorvane-pages: %s\n", problem.toLocal8Bit().constData());
    std::fflush(stderr);
    // No continuation runs after this, so the chain stops at the failed step.
    emit finished(1);
}
