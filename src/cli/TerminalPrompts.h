#pragma once

#include "common/Prompts.h"

#include <cstdio>

// What the window would show in a box goes to standard error as one line; nothing
// is ever asked, as nobody may be there to answer.
class TerminalPrompts : public Prompts
{
public:
    explicit TerminalPrompts(FILE *errors = stderr)
        : m_errors(errors)
    {
    }

    void showMessage(const QString &title, const QString &text, Icon icon) override;
    bool askYesNo(const QString &title, const QString &text) override;
    QString askText(const QString &, const QString &, const QString &) override { return QString(); }
    QStringList chooseFiles(const QString &, const QString &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return QString(); }
    void openFolder(const QString &) override {}

    // Error reports of unexpected failures: a run that had one did not go well.
    int errorReports() const { return m_errorReports; }

    // "quorvane-convert: " + text, with line breaks made spaces, on one line.
    static QString oneLine(const QString &text);
    void printError(const QString &text);

private:
    FILE *m_errors;
    int m_errorReports = 0;
};
