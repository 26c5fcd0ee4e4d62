#pragma once

#include <QString>

// The names error reports give the command handlers ("in Quorvane2021/08/31.<tag> at line n").
// Support reads the line numbers against these names, so they keep the form users have
// always sent in, whatever the code behind them is called.
namespace HandlerTags {

inline const QString StartUp = QStringLiteral("Form1.Form_Load");
inline const QString AddFiles = QStringLiteral("Form1.PushButton1_Click");
inline const QString StartConverting = QStringLiteral("Form1.PushButton2_Click");
inline const QString AddFolder = QStringLiteral("Form1.PushButton4_Click");
inline const QString LoadSamples = QStringLiteral("Form1.PushButton7_Click");
inline const QString ChooseOutputFolder = QStringLiteral("Form1.PushButton9_Click");
inline const QString DropOnList = QStringLiteral("Form1.ListView1_OLEDragDrop");
// The terminal command reports its own failures under its name.
inline const QString ConvertCommand = QStringLiteral("quorvane-convert");

} // namespace HandlerTags
