/*
 * Turns the input list rows into a versioned JSON document and back, and reads and writes that
 * document as a file. Reading tells a missing file, which gives an empty list with no problem,
 * from a file that cannot be used, which gives no rows and a problem text. Any damaged entry
 * rejects the whole file rather than returning part of it. Writing goes through QSaveFile, so the
 * old file is replaced only by a complete new one. Outcomes are stored by name through one table
 * used in both directions.
 */
#include "app/ListFile.h"

#include "common/Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <array>
#include <utility>

namespace {

const QString VersionKey = QStringLiteral("version");
const QString BooksKey = QStringLiteral("books");

// One table serves both directions. None maps to the empty name, which toJson never writes because
// it leaves out a None outcome.
constexpr std::array<std::pair<RowOutcome, const char *>, 6> OutcomeNames{{
    {RowOutcome::None, ""},
    {RowOutcome::Waiting, "waiting"},
    {RowOutcome::Done, "done"},
    {RowOutcome::Failed, "failed"},
    {RowOutcome::Skipped, "skipped"},
    {RowOutcome::Stopped, "stopped"},
}};

QString nameOf(RowOutcome outcome)
{
    // Linear search of the table; an outcome missing from it gives an empty name.
    for (const auto &[value, name] : OutcomeNames) {
        if (value == outcome)
            return QString::fromLatin1(name);
    }
    return QString();
}

// A name this version does not know (a later one may add some) reads as none.
RowOutcome outcomeNamed(const QString &text)
{
    // A missing "outcome" key reads as an empty string, which matches None's empty name, so a book
    // without an outcome comes back as None.
    for (const auto &[value, name] : OutcomeNames) {
        if (text == QLatin1String(name))
            return value;
    }
    return RowOutcome::None;
}

ListFile::Contents damaged(const QString &problem)
{
    // No rows together with a set problem, so a caller never gets a partly read list.
    return ListFile::Contents{{}, problem};
}

} // namespace

QString ListFile::defaultFileName()
{
    // Qt's AppDataLocation for the application.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/list.json");
}

ListFile::Contents ListFile::read(const QString &fileName)
{
    QFile file(fileName);
    // A missing file gives default Contents: no rows and an empty problem, which callers take as a
    // fresh start rather than damage.
    if (!file.exists())
        return {};
    // The file exists but cannot be opened; the system's reason becomes the problem text.
    if (!file.open(QIODevice::ReadOnly))
        return damaged(file.errorString());
    return fromJson(file.readAll());
}

void ListFile::write(const QString &fileName, const QList<ListRow> &rows)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw Failure(Failure::PathNotFound, tr("The folder %1 cannot be made.").arg(folder));
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and puts it in place only on commit; failing to open,
    // write or commit throws with QSaveFile's error text.
    if (!file.open(QIODevice::WriteOnly) || file.write(toJson(rows)) < 0 || !file.commit())
        throw Failure(Failure::PermissionDenied, file.errorString());
}

QByteArray ListFile::toJson(const QList<ListRow> &rows)
{
    QJsonArray books;
    for (const ListRow &row : rows) {
        // The path is always written. Other fields appear only when set, so a row with only a path
        // becomes {"path": "..."}.
        QJsonObject book{{QStringLiteral("path"), row.path}};
        if (row.outcome != RowOutcome::None)
            book.insert(QStringLiteral("outcome"), nameOf(row.outcome));
        if (!row.status.isEmpty())
            book.insert(QStringLiteral("status"), row.status);
        if (!row.details.isEmpty())
            book.insert(QStringLiteral("details"), row.details);
        if (!row.result.isEmpty())
            book.insert(QStringLiteral("result"), row.result);
        books.append(book);
    }
    return QJsonDocument(QJsonObject{{VersionKey, Version}, {BooksKey, books}}).toJson(QJsonDocument::Indented);
}

ListFile::Contents ListFile::fromJson(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A syntax error reports the parser's message and byte offset, for example "unterminated
    // object at byte 57".
    if (error.error != QJsonParseError::NoError)
        return damaged(
            //: Why the kept list could not be read: %1 is what the reader found wrong, %2 where
            tr("%1 at byte %2").arg(error.errorString(), QString::number(error.offset)));
    const QJsonObject top = document.object();
    // Both keys must have the right JSON types: {"version": "1", "books": []} fails here because
    // the version is a string.
    if (!document.isObject() || !top.value(VersionKey).isDouble() || !top.value(BooksKey).isArray())
        return damaged(tr("not a list of books"));
    // A whole-number version other than Version is refused. For example, 2 gives "version 2, this
    // program reads version 1".
    if (const int version = top.value(VersionKey).toInt(); version != Version)
        return damaged(tr("version %1, this program reads version %2").arg(version).arg(Version));

    Contents contents;
    for (const QJsonValue &value : top.value(BooksKey).toArray()) {
        const QJsonObject book = value.toObject();
        ListRow row;
        row.path = book.value(QStringLiteral("path")).toString();
        // A non-object entry turns into an empty object with an empty path, and a book whose path
        // is missing or empty fails in the same way.
        if (!value.isObject() || row.path.isEmpty())
            return damaged(tr("a book without a path"));
        row.outcome = outcomeNamed(book.value(QStringLiteral("outcome")).toString());
        // Missing optional fields read as empty strings, the same as toJson leaving them out.
        row.status = book.value(QStringLiteral("status")).toString();
        row.details = book.value(QStringLiteral("details")).toString();
        row.result = book.value(QStringLiteral("result")).toString();
        contents.rows.append(row);
    }
    return contents;
}
