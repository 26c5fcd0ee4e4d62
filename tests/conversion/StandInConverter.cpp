#include "conversion/StandInConverter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString StandInConverter::quoted(const QString &text)
{
    QString result = text;
    // Each ' becomes '\'' (close the quote, add an escaped quote, reopen), so it's becomes
    // 'it'\''s'.
    result.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + result + QLatin1Char('\'');
}

QString StandInConverter::write(const QString &path, const QString &body, const QString &log)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write stand-in %s", qPrintable(path));
    // Writing $# lets calls tell where one record ends, even when an argument is empty.
    const QString script = QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$0\" \"$#\" \"$@\" >> ") + quoted(log)
        + QLatin1Char('\n') + body + QLatin1Char('\n');
    file.write(script.toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                        | QFile::ExeGroup);
    return path;
}

QList<StandInConverter::Call> StandInConverter::calls(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> fields = file.readAll().split('\0');
    fields.removeLast(); // after the final terminator
    QList<Call> result;
    qsizetype at = 0;
    // A record needs a name field and a count field, so one lone trailing field is dropped. A
    // count larger than the remaining fields takes only what is left.
    while (at + 1 < fields.size()) {
        Call call;
        call.program = QFile::decodeName(fields.at(at));
        const int count = fields.at(at + 1).toInt();
        at += 2;
        for (int i = 0; i < count && at < fields.size(); ++i, ++at)
            call.arguments.append(QFile::decodeName(fields.at(at)));
        result.append(call);
    }
    return result;
}
