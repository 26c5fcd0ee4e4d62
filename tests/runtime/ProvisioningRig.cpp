/*
 * Drives one StartConvertingCommand run with faked window parts and reads back what it showed. The
 * constructor wires every member into batch and points TEMP at the test's base until the
 * destructor restores it. run waits for runFinished, and reports and messages split the dialogs
 * recorded by prompts into error reports and other messages.
 */
#include "runtime/ProvisioningRig.h"

#include "unzip/EngineLibrary.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

ProvisioningRig::ProvisioningRig(const QString &temporaryBase, const QString &programFolder, const QStringList &books,
                                 const QString &outputFolder)
    : list(books)
    , runtime(programFolder)
    , batch(list, output, bar, pointer, prompts, runtime, settings, programFolder, QStringLiteral("Form1.PushButton2_Click"))
    , m_savedTemp(qgetenv("TEMP"))
{
    output.folder = outputFolder;
    settings.values.insert(QStringLiteral("BooksAtOnce"), QStringLiteral("1"));
    qputenv("TEMP", QFile::encodeName(temporaryBase));
}

ProvisioningRig::~ProvisioningRig()
{
    // qgetenv gives a null array when TEMP was unset, so an unset variable is unset again rather
    // than left set to an empty string.
    if (m_savedTemp.isNull())
        qunsetenv("TEMP");
    else
        qputenv("TEMP", m_savedTemp);
}

bool ProvisioningRig::run(int timeoutMs)
{
    // The spy exists before start, so a runFinished emitted during start itself is still counted.
    QSignalSpy finished(&batch, &StartConvertingCommand::runFinished);
    batch.start();
    // A refused start never begins a run, so no end comes.
    return !batch.runInProgress() || !finished.isEmpty() || finished.wait(timeoutMs);
}

QList<ProvisioningRig::Report> ProvisioningRig::reports() const
{
    static const QRegularExpression lineOf(QStringLiteral("\r\nin Quorvane2021/08/31\\.Form1\\.PushButton2_Click at line (\\d+)\r\r"));
    QList<Report> found;
    for (const ScriptedPrompts::Asked &asked : prompts.asked) {
        if (asked.title != QLatin1String("Application Error"))
            continue;
        const QRegularExpressionMatch match = lineOf.match(asked.text);
        // Text without the line trailer keeps step -1 and its whole text as the description.
        // Otherwise the step is the captured number, and the description is everything before the
        // trailer.
        found.append({match.hasMatch() ? match.captured(1).toInt() : -1,
                      asked.text.left(match.hasMatch() ? match.capturedStart() : asked.text.size())});
    }
    return found;
}

QStringList ProvisioningRig::messages() const
{
    QStringList texts;
    for (const ScriptedPrompts::Asked &asked : prompts.asked) {
        if (asked.kind == QLatin1String("message") && asked.title != QLatin1String("Application Error"))
            texts.append(asked.text);
    }
    return texts;
}

QStringList ProvisioningRig::entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QStringList ProvisioningRig::leftInPrivateFolder(const QString &privateFolder)
{
    QStringList left = entriesOf(privateFolder);
    // removeOne drops only the shared lock entry. Any other entry, such as a run folder that was
    // left behind, stays and fails the caller's empty check.
    left.removeOne(QStringLiteral(".runs.lock"));
    return left;
}

void ProvisioningRig::useBuiltEngine()
{
    EngineLibrary::setPath(QStringLiteral(QUORVANE_UNZIP_ENGINE_PATH));
}
