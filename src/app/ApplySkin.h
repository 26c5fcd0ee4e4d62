#pragma once

#include <QList>
#include <QString>

class QWidget;

// The optional skin: when the file "x/o.cjs" is beside the program, the window and
// the given frames take the system's button-face colour (option buttons among them
// show the frame behind them) and the file becomes the window's style sheet.
// Without the file nothing changes.
// A Failure when the file is there but cannot be read.
void applySkin(QWidget &window, const QList<QWidget *> &faceColoured, const QString &programFolder);

QString skinFilePath(const QString &programFolder);
