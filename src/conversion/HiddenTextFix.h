#pragma once

#include "conversion/ConverterProcess.h"
#include "conversion/PdfWordLayout.h"

#include <QObject>
#include <QSize>
#include <QTemporaryDir>

#include <memory>

// Gives a finished DjVu the hidden text of its PDF in reading order, for books
// written from right to left: pdf2djvu stores their words letter by letter as
// they stand on the page, so search, copying and screen readers find nothing.
// Three programs, one after the other, each left to signal its end:
// pdftotext -bbox-layout reads the PDF's words and boxes, djvused tells the
// pages' sizes in pixels, and djvused writes the words page by page into a copy
// of the DjVu, which then replaces it. The DjVu is never touched until the copy
// is complete, so a failure leaves it as pdf2djvu made it.
class HiddenTextFix : public QObject
{
    Q_OBJECT

public:
    struct Request {
        QString pdf;
        // An in-progress DjVu: replaced by the copy with the new text.
        QString djvu;
        // Where the words and the script are kept while the step runs; empty: the temporary folder.
        QString workFolder;
        QString pdfToText; // pdftotext
        QString djvuEditor; // djvused
    };

    explicit HiddenTextFix(QObject *parent = nullptr);
    ~HiddenTextFix() override;

    void start(const Request &request);
    // Stops the running program; finished() follows with stopped set.
    void stop();

signals:
    // warning is empty when the DjVu now holds the text in reading order, and
    // otherwise says why it keeps the text pdf2djvu gave it.
    void finished(bool stopped, const QString &warning);

private:
    enum class Step { Idle, ReadingWords, MeasuringPages, WritingText };

    void run(Step step, const QString &program, const QStringList &arguments);
    void onFinished(const ProcessOutcome &outcome);
    void wordsRead();
    void pagesMeasured();
    void textWritten();
    void end(const QString &warning);

    Request m_request;
    ConverterProcess m_process;
    Step m_step = Step::Idle;
    std::unique_ptr<QTemporaryDir> m_folder;
    QList<PdfPage> m_pages;
    QStringList m_sizeLines;
    QString m_copy;
};
