/*
 * Controls the test library that plays the engine's part. The constructor points EngineLibrary at
 * that library, loads it itself and resolves its three control functions, then installs an empty
 * script. The action makers place their texts in m_kept, so the pointers inside an action stay
 * valid for as long as this object lives. script() stores the actions in m_actions before passing
 * on a pointer to them.
 */
#include "unzip/StandIn.h"

#include "unzip/EngineLibrary.h"

#include <QLibrary>
#include <QtTest>

StandIn::StandIn()
{
    // Both paths come from build-time macros.
    EngineLibrary::setPath(libraryPath());
    QLibrary library(libraryPath());
    if (!library.load())
        qFatal("cannot load the stand-in engine: %s", qPrintable(library.errorString()));
    m_setScript = reinterpret_cast<StandInScriptFunction>(library.resolve("StandIn_SetScript"));
    m_record = reinterpret_cast<StandInRecordFunction>(library.resolve("StandIn_Record"));
    m_name = reinterpret_cast<StandInNameFunction>(library.resolve("StandIn_Name"));
    // A missing library or control function stops the whole test program through qFatal, not just
    // the current test.
    if (!m_setScript || !m_record || !m_name)
        qFatal("the stand-in engine lacks its control functions");
    // Starts with no actions, the default status and no message level set.
    script({});
}

QString StandIn::libraryPath()
{
    return QStringLiteral(QUORVANE_STANDIN_ENGINE);
}

QString StandIn::libraryWithoutEntryPoint()
{
    return QStringLiteral(QUORVANE_NO_ENTRY_POINT_ENGINE);
}

void StandIn::script(std::vector<StandInAction> actions, int32_t status, int32_t setMessageLevel)
{
    // The library receives a pointer into m_actions, so the vector must not change until the call
    // it scripts is over.
    m_actions = std::move(actions);
    const StandInScript script {m_actions.data(), int32_t(m_actions.size()), status, setMessageLevel};
    m_setScript(&script);
}

const StandInRecord &StandIn::record() const
{
    return *m_record();
}

QStringList StandIn::inclusion() const
{
    QStringList names;
    // Reads slot after slot until the library returns null.
    for (int32_t slot = 0; const char *name = m_name(0, slot); ++slot)
        names.append(QString::fromUtf8(name));
    return names;
}

// Each text is copied into m_kept, which only ever grows, so earlier pointers stay valid for the
// object's lifetime.
const char *StandIn::keep(const QByteArray &bytes)
{
    m_kept.append(bytes);
    return m_kept.last().constData();
}

StandInAction StandIn::print(const QByteArray &bytes, int count)
{
    StandInAction action {};
    action.kind = StandInPrint;
    action.bytes = keep(bytes);
    // A negative count uses the whole length; a count that differs from the length lets a test
    // pass a length that does not match the bytes.
    action.count = uint32_t(count < 0 ? bytes.size() : count);
    return action;
}

StandInAction StandIn::service(const QByteArray &bytes, int count)
{
    // Built the same way as a print action; only the kind differs.
    StandInAction action = print(bytes, count);
    action.kind = StandInService;
    return action;
}

StandInAction StandIn::replace(const QByteArray &name)
{
    StandInAction action {};
    action.kind = StandInReplace;
    action.bytes = keep(name);
    return action;
}

StandInAction StandIn::password(int32_t bufferSize)
{
    StandInAction action {};
    action.kind = StandInPassword;
    action.bufferSize = bufferSize;
    return action;
}

StandInAction StandIn::entry(const QByteArray &name, quint32 size, quint32 ratio, quint32 crc,
                             const QByteArray &method, char encryption)
{
    StandInAction action {};
    action.kind = StandInDirectoryEntry;
    action.bytes = keep(name);
    action.method = keep(method);
    // The packed size is always half of size (1000 gives 500), and the time fields are fixed, so
    // only the arguments shown vary.
    action.arguments[0] = size / 2;
    action.arguments[1] = size;
    action.arguments[2] = ratio;
    action.arguments[3] = 7;    // month
    action.arguments[4] = 14;   // day
    action.arguments[5] = 2021; // year
    action.arguments[6] = 9;    // hour
    action.arguments[7] = 30;   // minute
    action.reserved = ' ';
    action.crc = crc;
    action.encryption = encryption;
    return action;
}
