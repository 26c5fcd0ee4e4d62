/*
 * Applies the optional skin. When the skin file exists beside the program, the window and the
 * given widgets are filled with the palette's button-face colour, and the file's text becomes the
 * window's style sheet.
 */
#include "app/ApplySkin.h"

#include "app/Background.h"
#include "common/Failure.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>

QString skinFilePath(const QString &programFolder)
{
    return programFolder + QStringLiteral("/x/o.cjs");
}

void applySkin(QWidget &window, const QList<QWidget *> &faceColoured, const QString &programFolder)
{
    const QString path = skinFilePath(programFolder);
    // Without the file the function returns before any colour is touched, so the designed look
    // stays as it is.
    if (!QFileInfo(path).isFile())
        return;

    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    setBackground(&window, buttonFace);
    // Radio buttons in the list are skipped, so they keep showing the frame they sit on.
    for (QWidget *widget : faceColoured) {
        // An option button shows the frame it sits on; a fill of its own patches it.
        if (qobject_cast<QRadioButton *>(widget))
            continue;
        setBackground(widget, buttonFace);
    }

    // The colours are already set at this point, so a file that exists but cannot be opened throws
    // with the fills changed and no style sheet applied.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(Failure::PermissionDenied, QCoreApplication::translate("ApplySkin", "The skin cannot be loaded: %1").arg(path));
    window.setStyleSheet(QString::fromUtf8(file.readAll()));
}
