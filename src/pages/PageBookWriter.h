#pragma once

#include "conversion/EpubArchive.h"
#include "conversion/PictureBookSpine.h"

#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

// Makes one DjVu document from the pages of a picture book: each page rendered
// (PageRenderer) and encoded on its own (PageEncoder: c44 or cjb2), the pages
// bundled in reading order (djvm -c), then the title, author and outline set
// (djvused). The tools run one after another, each started when the one before
// has ended; "page N of M" is written as each page is done.
class PageBookWriter : public QObject
{
    Q_OBJECT

public:
    struct Options {
        QString epub;
        QString output;
        int dpi = 300;
        // Where the pages wait to be bundled; empty: the system's temporary folder.
        QString workFolder;
    };

    PageBookWriter(Options options, FILE *progress, QObject *parent = nullptr);

    void start();

signals:
    // 0 when the document was written; the problem was said on standard error otherwise.
    void finished(int exitCode);

private:
    void encodeNextPage();
    void bundle();
    void setMetadata();
    // Runs a DjVuLibre tool in the pages folder; next follows when it succeeded.
    void run(const QString &tool, const QStringList &arguments, std::function<void()> next);
    void toolEnded(int exitCode, QProcess::ExitStatus status);
    void fail(const QString &problem);
    QString pageFile(int index) const;

    Options m_options;
    FILE *m_progress;
    PictureBookSpine m_spine;
    std::unique_ptr<EpubArchive> m_archive;
    std::unique_ptr<QTemporaryDir> m_pagesFolder;
    QProcess m_tool;
    QString m_toolName;
    QString m_toolInput; // the page file an encoder reads; empty for the other tools
    QString m_pageName;
    std::function<void()> m_afterTool;
    int m_next = 0;
};
