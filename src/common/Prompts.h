#pragma once

#include <QString>
#include <QStringList>

// Every modal question the program asks goes through this interface, so that
// tests can answer them and no test ever waits for a person.
class Prompts
{
public:
    enum class Icon { None, Warning };

    virtual ~Prompts() = default;

    // A message box with one OK button.
    virtual void showMessage(const QString &title, const QString &text, Icon icon) = 0;
    // A message box with OK and one more button (e.g. "Open Folder"); true when
    // that button closed it. Prompts that cannot offer one show the plain message.
    virtual bool showMessageWithButton(const QString &title, const QString &text, const QString &button)
    {
        Q_UNUSED(button);
        showMessage(title, text, Icon::None);
        return false;
    }
    // A message box with Yes and No, Yes being the default; true for Yes.
    virtual bool askYesNo(const QString &title, const QString &text) = 0;
    // A text input box; returns the empty text when cancelled.
    virtual QString askText(const QString &title, const QString &prompt, const QString &proposed) = 0;
    // The file-open dialog with multiple selection; the chosen paths, none on cancel.
    virtual QStringList chooseFiles(const QString &title, const QString &filter) = 0;
    // The folder picker: folders only; the chosen folder, or empty on cancel.
    virtual QString chooseFolder(const QString &prompt, const QString &startFolder) = 0;
    // Shows a folder in the file manager.
    virtual void openFolder(const QString &path) = 0;
};
