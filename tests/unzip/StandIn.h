#pragma once

#include "unzip/standin/StandInControl.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Drives the stand-in engine library: makes the bridge load it, scripts its
// callbacks and reads what its last call received.
class StandIn
{
public:
    StandIn();

    static QString libraryPath();
    static QString libraryWithoutEntryPoint();

    // The callbacks the next call makes, in order, and what it returns.
    void script(std::vector<StandInAction> actions, int32_t status = UNZIP_OK, int32_t setMessageLevel = -1);
    // The actions of the script with their results, after the call.
    const std::vector<StandInAction> &actions() const { return m_actions; }
    const StandInRecord &record() const;
    QStringList inclusion() const;

    // Actions; the texts are kept alive here.
    StandInAction print(const QByteArray &bytes, int count = -1);
    StandInAction service(const QByteArray &bytes, int count = -1);
    StandInAction replace(const QByteArray &name);
    StandInAction password(int32_t bufferSize = 256);
    StandInAction entry(const QByteArray &name, quint32 size = 1000, quint32 ratio = 50, quint32 crc = 0x1234abcd,
                        const QByteArray &method = "Deflated", char encryption = ' ');

private:
    const char *keep(const QByteArray &bytes);

    StandInScriptFunction m_setScript = nullptr;
    StandInRecordFunction m_record = nullptr;
    StandInNameFunction m_name = nullptr;
    QList<QByteArray> m_kept;
    std::vector<StandInAction> m_actions;
};
