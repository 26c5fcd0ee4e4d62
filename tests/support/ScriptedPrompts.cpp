/*
 * Stands in for the user's dialogs during tests. Each call first appends an Asked record to the
 * asked list. Calls that expect an answer then take the first item of their own queue, so answers
 * are used in the order the code asks. The two message calls also run whileShowingMessage, if it
 * is set, before they return.
 */
#include "support/ScriptedPrompts.h"

void ScriptedPrompts::showMessage(const QString &title, const QString &text, Icon icon)
{
    asked.append({QStringLiteral("message"), title, text, icon, QString()});
    // The hook runs after the record is appended, so code run from it can already see this message
    // in asked.
    if (whileShowingMessage)
        whileShowingMessage();
}

bool ScriptedPrompts::showMessageWithButton(const QString &title, const QString &text, const QString &button)
{
    asked.append({QStringLiteral("message"), title, text, Icon::None, button});
    if (whileShowingMessage)
        whileShowingMessage();
    // Shares the "message" kind with showMessage, so messages() lists both kinds; an empty queue
    // gives false, the same as pressing OK.
    return buttonAnswers.isEmpty() ? false : buttonAnswers.takeFirst();
}

bool ScriptedPrompts::askYesNo(const QString &title, const QString &text)
{
    asked.append({QStringLiteral("question"), title, text, Icon::None, QString()});
    // Each question uses up one answer, so a test expecting two questions must queue two answers,
    // or the second one reads as No.
    return yesNoAnswers.isEmpty() ? false : yesNoAnswers.takeFirst();
}

QString ScriptedPrompts::askText(const QString &title, const QString &prompt, const QString &proposed)
{
    asked.append({QStringLiteral("text"), title, prompt, Icon::None, proposed});
    return textAnswers.isEmpty() ? QString() : textAnswers.takeFirst();
}

QStringList ScriptedPrompts::chooseFiles(const QString &title, const QString &filter)
{
    asked.append({QStringLiteral("files"), title, QString(), Icon::None, filter});
    return fileAnswers.isEmpty() ? QStringList() : fileAnswers.takeFirst();
}

QString ScriptedPrompts::chooseFolder(const QString &prompt, const QString &startFolder)
{
    asked.append({QStringLiteral("folder"), QString(), prompt, Icon::None, startFolder});
    return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
}

void ScriptedPrompts::openFolder(const QString &path)
{
    // Only recorded: no folder is opened, and the path goes in text so tests can find it there.
    asked.append({QStringLiteral("open"), QString(), path, Icon::None, QString()});
}

QStringList ScriptedPrompts::messages() const
{
    // Filters asked by kind; questions, text prompts and choosers are left out even though they
    // are in the same list.
    QStringList texts;
    for (const Asked &entry : asked) {
        if (entry.kind == QLatin1String("message"))
            texts.append(entry.text);
    }
    return texts;
}
