#include "ApplySkin.h"

#include "Background.h"
#include "Failure.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

QString SkinFilePath(const QString &programFolder)
{
    return programFolder + QStringLiteral("/x/o.cjs");
}

void ApplySkin(QWidget &window, const QList<QWidget *> &faceColoured, const QString &programFolder)
{
    const QString path = SkinFilePath(programFolder);
    if (!QFileInfo(path).isFile())
        return;

    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    SetBackground(&window, buttonFace);
    for (QWidget *widget : faceColoured)
        SetBackground(widget, buttonFace);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(Failure::PermissionDenied, QStringLiteral("The skin cannot be loaded: ") + path);
    window.setStyleSheet(QString::fromUtf8(file.readAll()));
}
