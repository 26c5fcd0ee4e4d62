/*
 * Runs three external programs in turn through one ConverterProcess, and m_step tells onFinished
 * which stage just ended. The DjVu editor prints page sizes, the PDF-to-text program writes words
 * with boxes, and the script is written a slice at a time. The editor then applies it and saves a
 * companion copy, which is renamed over the DjVu. Every way out goes through end, which drops the
 * open files, the companion copy and the temporary folder, then emits finished. After a stop
 * request, the next program finish or script slice ends the run with no warning.
 */
#include "conversion/HiddenTextFix.h"

#include "common/FileUtilities.h"
#include "conversion/ConversionSummary.h"
#include "conversion/HiddenTextScript.h"
#include "conversion/InProgressName.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Why the hidden text was left as the converter wrote it.
QString lead(const QString &detail)
{
    //: %1 why (the detail)
    return QCoreApplication::translate("HiddenTextFix", "the DjVu's hidden text is not in reading order: %1").arg(detail);
}

// How long one turn of the event loop may spend on the script: the window stays responsive.
constexpr qint64 TurnMilliseconds = 20;

} // namespace

HiddenTextFix::HiddenTextFix(QObject *parent)
    : QObject(parent)
{
    connect(&m_process, &ConverterProcess::finished, this, &HiddenTextFix::onFinished);
    connect(&m_process, &ConverterProcess::lineWritten, this, [this](const QString &line) {
        // Only "width=" lines seen while measuring are kept, so other output of the editor is
        // never taken for page sizes.
        if (m_step == Step::MeasuringPages && line.startsWith(QLatin1String("width=")))
            m_sizeLines.append(line);
    });
}

HiddenTextFix::~HiddenTextFix()
{
    // Covers destruction in mid-run: end never ran, so the companion copy may still be on disk.
    if (!m_copy.isEmpty())
        removeFile(m_copy);
}

void HiddenTextFix::start(const Request &request)
{
    m_request = request;
    m_stopRequested = false;
    const QString base = request.workFolder.isEmpty() ? QDir::tempPath() : request.workFolder;
    // Each start makes a new folder, and resetting the pointer deletes the previous run's folder
    // with its files.
    m_folder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/text-XXXXXX"));
    m_copy = InProgressName::companionOf(request.djvu);
    if (!m_folder->isValid() || m_copy.isEmpty()) {
        m_step = Step::WritingScript;
        // Always from the event loop, as a program's end would be.
        QMetaObject::invokeMethod(this, [this] { end(lead(tr("no room for its words"))); },
                                  Qt::QueuedConnection);
        return;
    }
    m_sizeLines.clear();
    run(Step::MeasuringPages, request.djvuEditor, {QStringLiteral("-e"), QStringLiteral("size"), request.djvu});
}

void HiddenTextFix::stop()
{
    m_stopRequested = true;
    m_process.stop(); // between programs the next turn of the script's writing ends it
}

void HiddenTextFix::run(Step step, const QString &program, const QStringList &arguments)
{
    m_step = step;
    m_process.start({program, arguments, m_request.workFolder});
}

void HiddenTextFix::onFinished(const ProcessOutcome &outcome)
{
    // After stop, any outcome, even success, ends with an empty warning, and finished carries
    // stopped as true.
    if (m_stopRequested)
        return end(QString());
    // Measuring and the final write both run the editor, so only ReadingWords is named after the
    // text extractor.
    const QString program = QFileInfo(m_step == Step::ReadingWords ? m_request.pdfToText : m_request.djvuEditor).fileName();
    if (!outcome.started)
        return end(lead(ConversionSummary::notStarted(program, outcome)));
    if (outcome.crashed || outcome.exitCode != 0)
        return end(lead(ConversionSummary::programFailed(program, outcome)));
    switch (m_step) {
    case Step::MeasuringPages:
        return pagesMeasured();
    case Step::ReadingWords:
        return wordsRead();
    case Step::WritingText:
        return textWritten();
    case Step::WritingScript:
    case Step::Idle:
        break;
    }
}

void HiddenTextFix::pagesMeasured()
{
    m_sizes = HiddenTextScript::pageSizesOf(m_sizeLines);
    if (m_sizes.isEmpty())
        return end(lead(tr("djvused told no page sizes")));
    run(Step::ReadingWords, m_request.pdfToText,
        {QStringLiteral("-bbox-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), m_request.pdf,
         m_folder->filePath(QStringLiteral("words.html"))});
}

void HiddenTextFix::wordsRead()
{
    m_words = std::make_unique<QFile>(m_folder->filePath(QStringLiteral("words.html")));
    if (!m_words->open(QIODevice::ReadOnly))
        return end(lead(tr("pdftotext wrote no words")));
    m_script = std::make_unique<QFile>(m_folder->filePath(QStringLiteral("text.djvused")));
    if (!m_script->open(QIODevice::WriteOnly))
        return end(lead(tr("its script could not be written (%1)").arg(m_script->errorString())));
    m_layout = std::make_unique<PdfWordLayout>(m_words.get());
    m_pagesWritten = 0;
    m_step = Step::WritingScript;
    writeSomePages();
}

void HiddenTextFix::writeSomePages()
{
    if (m_stopRequested)
        return end(QString());
    QElapsedTimer turn;
    turn.start();
    PdfPage page;
    while (m_layout->nextPage(page)) {
        // A PDF with more pages than the DjVu has measured sizes is caught here, before m_sizes is
        // indexed past its end.
        if (m_pagesWritten >= m_sizes.size())
            return end(lead(tr("the PDF has more pages than the DjVu (%1)").arg(m_sizes.size())));
        // Script page numbers count from 1, while m_sizes counts from 0.
        if (m_script->write(HiddenTextScript::forPage(m_pagesWritten + 1, page, m_sizes.at(m_pagesWritten))) < 0)
            return end(lead(tr("its script could not be written (%1)").arg(m_script->errorString())));
        ++m_pagesWritten;
        // If each page takes 5 ms, four pages go per turn; the rest resumes from a zero-delay
        // timer, with m_layout still at the next page.
        if (turn.elapsed() >= TurnMilliseconds) {
            QTimer::singleShot(0, this, &HiddenTextFix::writeSomePages);
            return;
        }
    }
    // nextPage returning false can mean a read error as well as the end, so error() is checked
    // before the page counts are compared.
    if (!m_layout->error().isEmpty())
        return end(lead(m_layout->error()));
    if (m_pagesWritten != m_sizes.size())
        return end(lead(tr("the DjVu has %1 pages, the PDF %2").arg(m_sizes.size()).arg(m_pagesWritten)));
    if (m_script->write(HiddenTextScript::savedAs(m_copy)) < 0 || !m_script->flush())
        return end(lead(tr("its script could not be written (%1)").arg(m_script->errorString())));
    // Closed before the editor runs so that it reads the whole flushed script; the QFile object
    // itself is kept for its fileName.
    m_script->close();
    m_layout.reset();
    m_words.reset();
    run(Step::WritingText, m_request.djvuEditor, {QStringLiteral("-f"), m_script->fileName(), m_request.djvu});
}

void HiddenTextFix::textWritten()
{
    // A size of zero or less means the editor left no usable copy, even though it exited with 0.
    if (regularFileSize(m_copy) <= 0)
        return end(lead(tr("djvused saved no DjVu")));
    // One rename puts the copy in the DjVu's place; if it fails, the DjVu keeps its old text and
    // end removes the copy.
    if (std::rename(QFile::encodeName(m_copy).constData(), QFile::encodeName(m_request.djvu).constData()) != 0)
        return end(lead(tr("the DjVu with the new text could not be put in place (%1)")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)))));

    // Cleared so that end does not delete the file that is now the DjVu.
    m_copy.clear();
    end(QString());
}

void HiddenTextFix::end(const QString &warning)
{
    // Read before anything is reset, so that finished reports whether stop was asked.
    const bool stopped = m_stopRequested;
    m_step = Step::Idle;
    m_layout.reset();
    m_words.reset();
    m_script.reset();
    if (!m_copy.isEmpty())
        removeFile(m_copy);
    m_copy.clear();
    // Resetting the temporary folder deletes the words file and the script with it.
    m_folder.reset();
    emit finished(stopped, warning);
}
