#pragma once

#include "unzip/engine/ExtractionRun.h"
#include "unzip/EngineInterface.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One call of the engine with recording callbacks and scripted answers.
class EngineCall
{
public:
    struct Listed
    {
        quint32 packedSize = 0;
        quint32 size = 0;
        quint32 ratio = 0;
        quint32 month = 0, day = 0, year = 0, hour = 0, minute = 0;
        QByteArray name;
        QByteArray method;
        quint32 crc = 0;
        char encryption = 0;
    };

    UnzipOptions options {};
    QString archivePath;
    QString extractFolder;
    QList<QByteArray> inclusion;
    QList<QByteArray> exclusion;
    // Set to run the engine's code with other limits than the library's own.
    std::optional<UnzipEngine::EngineLimits> limits;

    QList<int32_t> replaceAnswers;     // then 100
    QList<QByteArray> passwordAnswers; // then none (declined)
    int stopAtService = 0;             // answer 1 to this service call (counted from 1)

    int32_t run();

    QList<QByteArray> messages;
    QList<QByteArray> servicePaths;
    QList<QByteArray> replaceNames;
    int passwordRequests = 0;
    QList<Listed> listed;
    UnzipCallbacks callbacks {};

    // All messages, one per line, for failure output.
    QByteArray transcript() const;
    bool said(const QByteArray &part) const;
};
