/*
 * Implements the prompt interface with Qt dialogs, each run modally over the owner window. The
 * owner is held by a guarded pointer, so once it is destroyed the dialogs open without a parent.
 * Message texts pass through displayText before they are shown, and every message box gets a
 * spacer row that holds it at a minimum width. Folder choice returns a cleaned path, or an empty
 * string when nothing was chosen.
 */
#include "app/QtPrompts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>

namespace {

// QMessageBox sizes itself to its text and ignores a minimum width set on it; a
// spacer across its layout is what it does respect.
void keepMinimumWidth(QMessageBox &box)
{
    // Only a grid layout gets the spacer. It spans every column in a new last row, so its width
    // becomes the box's floor.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(QtPrompts::MinimumMessageWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

QString QtPrompts::displayText(const QString &text)
{
    // The program's texts break lines with carriage returns, which Qt's labels show
    // as spaces.
    QString shown = text;
    // Pairs are replaced first, otherwise "a\r\nb" would turn into "a\n\nb" with two line breaks
    // instead of one.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QtPrompts::QtPrompts(QWidget *owner)
    : m_owner(owner)
{
}

void QtPrompts::showMessage(const QString &title, const QString &text, Icon icon)
{
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, title, displayText(text),
                    QMessageBox::Ok, m_owner);
    keepMinimumWidth(box);
    box.exec();
}

bool QtPrompts::showMessageWithButton(const QString &title, const QString &text, const QString &button)
{
    QMessageBox box(QMessageBox::NoIcon, title, displayText(text), QMessageBox::Ok, m_owner);
    keepMinimumWidth(box);
    QPushButton *extra = box.addButton(button, QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    // True only when the extra button was pressed; Ok, or any other way of closing the box, gives
    // false.
    return box.clickedButton() == extra;
}

bool QtPrompts::askYesNo(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, displayText(text), QMessageBox::Yes | QMessageBox::No, m_owner);
    keepMinimumWidth(box);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString QtPrompts::askText(const QString &title, const QString &prompt, const QString &proposed)
{
    bool accepted = false;
    const QString answer = QInputDialog::getText(m_owner, title, displayText(prompt), QLineEdit::Normal, proposed, &accepted);
    // A cancelled input box yields an empty string, the same as an accepted empty answer.
    return accepted ? answer : QString();
}

QStringList QtPrompts::chooseFiles(const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileNames(m_owner, title, QString(), filter);
}

QString QtPrompts::chooseFolder(const QString &prompt, const QString &startFolder)
{
    QFileDialog dialog(m_owner, prompt);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // A start folder that is not an existing directory is ignored, and the dialog opens at its own
    // default place.
    if (!startFolder.isEmpty() && QFileInfo(startFolder).isDir())
        dialog.setDirectory(startFolder);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    // A cancelled dialog and an empty selection both give an empty string, which callers take as
    // no choice.
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return QString();
    // cleanPath drops a trailing separator and keeps the root as "/".
    return QDir::cleanPath(chosen.first());
}

void QtPrompts::openFolder(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
