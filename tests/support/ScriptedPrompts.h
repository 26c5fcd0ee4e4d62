#pragma once

#include "common/Prompts.h"

#include <QList>
#include <QStringList>

#include <functional>

// Answers every prompt from queues the test fills, and records what was asked.
// An empty queue answers like a cancel (No, empty text, nothing chosen).
class ScriptedPrompts : public Prompts
{
public:
    struct Asked {
        QString kind; // "message", "question", "text", "files", "folder", "open"
        QString title;
        QString text;
        Icon icon = Icon::None;
        QString extra; // proposed answer, filter or starting folder
    };

    void showMessage(const QString &title, const QString &text, Icon icon) override;
    // Recorded as a "message" whose extra is the button's text.
    bool showMessageWithButton(const QString &title, const QString &text, const QString &button) override;
    bool askYesNo(const QString &title, const QString &text) override;
    QString askText(const QString &title, const QString &prompt, const QString &proposed) override;
    QStringList chooseFiles(const QString &title, const QString &filter) override;
    QString chooseFolder(const QString &prompt, const QString &startFolder) override;
    void openFolder(const QString &path) override;

    QList<bool> yesNoAnswers;
    // true: the extra button of a message was pressed; empty: OK.
    QList<bool> buttonAnswers;
    QStringList textAnswers;
    QList<QStringList> fileAnswers;
    QStringList folderAnswers;

    QList<Asked> asked;

    // Runs while a message box "is open", e.g. an event loop standing in for the
    // box's own, so tests can see what happens under a modal box.
    std::function<void()> whileShowingMessage;

    // The texts of the message boxes shown, in order.
    QStringList messages() const;
};
