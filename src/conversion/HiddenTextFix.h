#pragma once

#include "conversion/ConverterProcess.h"
#include "conversion/PdfWordLayout.h"

#include <QFile>
#include <QObject>
#include <QSize>
#include <QTemporaryDir>

#include <memory>

// Gives a finished DjVu the hidden text of its PDF in reading order, for books
// written from right to left: pdf2djvu stores their words letter by letter as
// they stand on the page, so search, copying and screen readers find nothing.
// Three programs, one after the other, each left to signal its end: djvused
// tells the pages' sizes in pixels, pdftotext -bbox-layout writes the PDF's words
// and boxes, and, once they are turned into a script a few pages per turn of the
// event loop, djvused writes them page by page into a copy of the DjVu, which
// then replaces it. The DjVu is never touched until the copy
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
    // Stops the running program or the script's writing; finished() follows with stopped set.
    void stop();

signals:
    // warning is empty when the DjVu now holds the text in reading order, and
    // otherwise says why it keeps the text pdf2djvu gave it.
    void finished(bool stopped, const QString &warning);

private:
    enum class Step { Idle, MeasuringPages, ReadingWords, WritingScript, WritingText };

    void run(Step step, const QString &program, const QStringList &arguments);
    void onFinished(const ProcessOutcome &outcome);
    void pagesMeasured();
    void wordsRead();
    void writeSomePages();
    void textWritten();
    void end(const QString &warning);

    Request m_request;
    ConverterProcess m_process;
    Step m_step = Step::Idle;
    bool m_stopRequested = false;
    std::unique_ptr<QTemporaryDir> m_folder;
    QStringList m_sizeLines;
    QList<QSize> m_sizes;
    std::unique_ptr<QFile> m_words;
    std::unique_ptr<PdfWordLayout> m_layout;
    std::unique_ptr<QFile> m_script;
    int m_pagesWritten = 0;
    QString m_copy;
};
