#pragma once

#include <QString>
#include <QTemporaryFile>

// Where one output channel of a converter goes while it runs: a private temporary
// file rather than a pipe, so that a converter which outlives the program (the
// window closed during a run) can still write and goes on by itself.
class OutputCapture
{
public:
    OutputCapture();

    // The file the process writes to; the null device when no file could be made.
    QString path() const;
    // The last non-empty line written so far, from the end of the file.
    QString lastLine();

private:
    QTemporaryFile m_file;
    bool m_open = false;
};
