/*
 * Builds djvused input text. Metadata goes in a set-meta block and the outline in a set-outline
 * block, each closed by a line holding ".". Every string passes through quoted.
 */
#include "pages/DjvusedScript.h"

namespace {

void appendEntries(QString &script, const QList<OutlineEntry> &entries, int depth)
{
    for (const OutlineEntry &entry : entries) {
        // Each entry becomes "(title "#page" children…)" on its own line, indented one space per
        // level. For example, "Intro" on page 3 at depth 1 gives a newline, then ` ("Intro"
        // "#3")`.
        script += QLatin1Char('\n') + QString(depth, QLatin1Char(' ')) + QLatin1Char('(')
            + DjvusedScript::quoted(entry.title) + QLatin1Char(' ')
            + DjvusedScript::quoted(QStringLiteral("#") + QString::number(entry.page));
        appendEntries(script, entry.children, depth + 1);
        script += QLatin1Char(')');
    }
}

} // namespace

namespace DjvusedScript {

QString quoted(const QString &text)
{
    QString result = QStringLiteral("\"");
    // A control character becomes a backslash and three octal digits: a tab (0x09) becomes "\011".
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            result += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            result += QStringLiteral("\\%1").arg(c.unicode(), 3, 8, QLatin1Char('0'));
        else
            result += c;
    }
    return result + QLatin1Char('"');
}

QString of(const QString &title, const QString &author, const QList<OutlineEntry> &outline)
{
    QString script;
    // The block is left out when both values are empty. A single empty value only drops its own
    // line.
    if (!title.isEmpty() || !author.isEmpty()) {
        script += QStringLiteral("set-meta\n");
        // The keys pdf2djvu writes, so both kinds of result read alike.
        if (!author.isEmpty())
            script += QStringLiteral("Author ") + quoted(author) + QLatin1Char('\n');
        if (!title.isEmpty())
            script += QStringLiteral("Title ") + quoted(title) + QLatin1Char('\n');
        script += QStringLiteral(".\n");
    }
    if (!outline.isEmpty()) {
        // The top-level list opens with "(bookmarks" here and is closed by the ")" written after
        // the entries.
        script += QStringLiteral("set-outline\n(bookmarks");
        appendEntries(script, outline, 1);
        script += QStringLiteral(")\n.\n");
    }
    // An empty result tells the caller there is nothing for djvused to do.
    return script;
}

} // namespace DjvusedScript
