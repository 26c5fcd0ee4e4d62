#include "conversion/HiddenTextFix.h"

#include "common/FileUtilities.h"
#include "conversion/ConversionSummary.h"
#include "conversion/HiddenTextScript.h"
#include "conversion/InProgressName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString Lead = QStringLiteral("the DjVu's hidden text is not in reading order: ");

} // namespace

HiddenTextFix::HiddenTextFix(QObject *parent)
    : QObject(parent)
{
    connect(&m_process, &ConverterProcess::finished, this, &HiddenTextFix::onFinished);
    connect(&m_process, &ConverterProcess::lineWritten, this, [this](const QString &line) {
        if (m_step == Step::MeasuringPages && line.startsWith(QLatin1String("width=")))
            m_sizeLines.append(line);
    });
}

HiddenTextFix::~HiddenTextFix()
{
    if (!m_copy.isEmpty())
        removeFile(m_copy);
}

void HiddenTextFix::start(const Request &request)
{
    m_request = request;
    const QString base = request.workFolder.isEmpty() ? QDir::tempPath() : request.workFolder;
    m_folder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/text-XXXXXX"));
    m_copy = InProgressName::companionOf(request.djvu);
    if (!m_folder->isValid() || m_copy.isEmpty()) {
        m_step = Step::ReadingWords;
        // Always from the event loop, as a program's end would be.
        QMetaObject::invokeMethod(this, [this] { end(Lead + QStringLiteral("no room for its words")); },
                                  Qt::QueuedConnection);
        return;
    }
    run(Step::ReadingWords, request.pdfToText,
        {QStringLiteral("-bbox-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), request.pdf,
         m_folder->filePath(QStringLiteral("words.html"))});
}

void HiddenTextFix::stop()
{
    m_process.stop();
}

void HiddenTextFix::run(Step step, const QString &program, const QStringList &arguments)
{
    m_step = step;
    m_process.start({program, arguments, m_request.workFolder});
}

void HiddenTextFix::onFinished(const ProcessOutcome &outcome)
{
    if (m_process.stopRequested())
        return end(QString());
    const QString program = QFileInfo(m_step == Step::ReadingWords ? m_request.pdfToText : m_request.djvuEditor).fileName();
    if (!outcome.started)
        return end(Lead + ConversionSummary::notStarted(program, outcome));
    if (outcome.crashed || outcome.exitCode != 0)
        return end(Lead + ConversionSummary::programFailed(program, outcome));
    switch (m_step) {
    case Step::ReadingWords:
        return wordsRead();
    case Step::MeasuringPages:
        return pagesMeasured();
    case Step::WritingText:
        return textWritten();
    case Step::Idle:
        break;
    }
}

void HiddenTextFix::wordsRead()
{
    QFile words(m_folder->filePath(QStringLiteral("words.html")));
    if (!words.open(QIODevice::ReadOnly))
        return end(Lead + QStringLiteral("pdftotext wrote no words"));
    QString error;
    m_pages = PdfWordLayout::read(words, &error);
    words.close();
    words.remove();
    if (m_pages.isEmpty())
        return end(Lead + (error.isEmpty() ? QStringLiteral("the PDF has no pages") : error));
    m_sizeLines.clear();
    run(Step::MeasuringPages, m_request.djvuEditor, {QStringLiteral("-e"), QStringLiteral("size"), m_request.djvu});
}

void HiddenTextFix::pagesMeasured()
{
    const QList<QSize> sizes = HiddenTextScript::pageSizesOf(m_sizeLines);
    if (sizes.size() != m_pages.size())
        return end(Lead + QStringLiteral("the DjVu has %1 pages, the PDF %2").arg(sizes.size()).arg(m_pages.size()));
    QFile script(m_folder->filePath(QStringLiteral("text.djvused")));
    if (!script.open(QIODevice::WriteOnly) || script.write(HiddenTextScript::write(m_pages, sizes, m_copy)) < 0
        || !script.flush())
        return end(Lead + QStringLiteral("its script could not be written (") + script.errorString() + QLatin1Char(')'));
    script.close();
    m_pages.clear();
    run(Step::WritingText, m_request.djvuEditor, {QStringLiteral("-f"), script.fileName(), m_request.djvu});
}

void HiddenTextFix::textWritten()
{
    if (regularFileSize(m_copy) <= 0)
        return end(Lead + QStringLiteral("djvused saved no DjVu"));
    if (std::rename(QFile::encodeName(m_copy).constData(), QFile::encodeName(m_request.djvu).constData()) != 0)
        return end(Lead + QStringLiteral("the DjVu with the new text could not be put in place (")
                   + QString::fromLocal8Bit(std::strerror(errno)) + QLatin1Char(')'));
    m_copy.clear();
    end(QString());
}

void HiddenTextFix::end(const QString &warning)
{
    const bool stopped = m_process.stopRequested();
    m_step = Step::Idle;
    m_pages.clear();
    if (!m_copy.isEmpty())
        removeFile(m_copy);
    m_copy.clear();
    m_folder.reset();
    emit finished(stopped, warning);
}
