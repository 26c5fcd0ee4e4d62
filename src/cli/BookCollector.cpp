#include "cli/BookCollector.h"

#include "common/ErrorReport.h"
#include "common/HandlerSteps.h"
#include "common/HandlerTags.h"
#include "common/StepTrap.h"
#include "filelist/FolderScan.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

QString absoluteClean(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

BookCollector::Result BookCollector::collect(const QStringList &inputs, const QStringList &extensions,
                                             Prompts &prompts)
{
    Result result;
    QSet<QString> taken;
    auto take = [&](const QString &path) {
        const QString absolute = absoluteClean(path);
        if (!taken.contains(absolute)) {
            taken.insert(absolute);
            result.books.append(absolute);
        }
    };

    StepTrap trap(prompts, ErrorReport::handlerLocation(HandlerTags::ConvertCommand));
    for (const QString &input : inputs) {
        const QFileInfo info(input);
        if (info.isDir()) {
            // The scan adds "/" itself; one given by the user would only double it.
            QString folder = input;
            while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
                folder.chop(1);
            QStringList found;
            for (const QString &extension : extensions) {
                addFolderTree([&found](const QString &path) { found.append(path); }, folder,
                              QStringLiteral("*.") + extension, trap, HandlerSteps::AddFolder::CollectFolders,
                              HandlerSteps::AddFolder::AddFolderFiles);
            }
            if (found.isEmpty()) {
                //: %1: the extensions looked for, such as "epub" or "epub, *.kepub"; %2: the folder.
                result.errors.append(tr("no books (*.%1) in folder: %2").arg(extensions.join(QStringLiteral(", *.")), input));
            }
            for (const QString &path : std::as_const(found))
                take(path);
        } else if (isExistingFile(input)) {
            take(input);
        } else if (info.exists()) {
            //: %1: a path on the command line that is neither, such as a device.
            result.errors.append(tr("not a file or folder: %1").arg(input));
        } else {
            //: %1: a path on the command line.
            result.errors.append(tr("no such file or folder: %1").arg(input));
        }
    }
    return result;
}
