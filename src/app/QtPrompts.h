#pragma once

#include "common/Prompts.h"

#include <QPointer>
#include <QWidget>

// The program's real prompts: Qt's message boxes, input box and file dialogs,
// modal to the owner window.
class QtPrompts : public Prompts
{
public:
    // Narrower message boxes lose their title to the window manager's buttons.
    static constexpr int MinimumMessageWidth = 320;

    explicit QtPrompts(QWidget *owner = nullptr);

    // The text as a label shows it: carriage returns (alone or before a line feed)
    // become line breaks.
    static QString displayText(const QString &text);

    void setOwner(QWidget *owner) { m_owner = owner; }

    void showMessage(const QString &title, const QString &text, Icon icon) override;
    bool showMessageWithButton(const QString &title, const QString &text, const QString &button) override;
    bool askYesNo(const QString &title, const QString &text) override;
    QString askText(const QString &title, const QString &prompt, const QString &proposed) override;
    QStringList chooseFiles(const QString &title, const QString &filter) override;
    // The path without a trailing separator, except the root "/".
    QString chooseFolder(const QString &prompt, const QString &startFolder) override;
    void openFolder(const QString &path) override;

private:
    QPointer<QWidget> m_owner;
};
