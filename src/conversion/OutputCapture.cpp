#include "OutputCapture.h"

#include "OutputTail.h"
#include "Platform.h"

#include <QProcess>

namespace {

// Only the end matters, however much a converter wrote.
constexpr qint64 TailBytes = 64 * 1024;

} // namespace

OutputCapture::OutputCapture()
    : m_file(Platform::temporaryBase() + QStringLiteral("/quorvane-output-XXXXXX"))
{
    // Made with O_EXCL and mode 0600 in the temporary folder, so nobody else can
    // plant or read it.
    m_open = m_file.open();
}

QString OutputCapture::path() const
{
    return m_open ? m_file.fileName() : QProcess::nullDevice();
}

QString OutputCapture::lastLine()
{
    if (!m_open)
        return QString();
    const qint64 size = m_file.size();
    if (!m_file.seek(qMax<qint64>(0, size - TailBytes)))
        return QString();
    OutputTail tail;
    tail.append(m_file.read(TailBytes));
    return tail.lastLine();
}
