#include "conversion/LogicalOrder.h"

#include <algorithm>

namespace {

// A letter with the marks written on it: the unit that is read in one piece.
struct Cluster {
    QList<char32_t> codePoints;
    int word = -1; // -1: the space between two words
};

enum class Kind { RightToLeft, LeftToRight, Number, Neutral };

bool isRightToLeft(char32_t c)
{
    const QChar::Direction direction = QChar::direction(c);
    return direction == QChar::DirR || direction == QChar::DirAL;
}

// Direction marks and embeddings steer a display, they are not text to search.
bool isDirectionControl(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return c == 0x200E || c == 0x200F || c == 0x061C;
    }
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

Kind kindOf(const Cluster &cluster)
{
    if (cluster.word < 0 || cluster.codePoints.isEmpty())
        return Kind::Neutral;
    const char32_t c = cluster.codePoints.first();
    if (isRightToLeft(c))
        return Kind::RightToLeft;
    switch (QChar::direction(c)) {
    case QChar::DirL:
        return Kind::LeftToRight;
    case QChar::DirEN:
    case QChar::DirAN:
        return Kind::Number;
    default:
        return Kind::Neutral;
    }
}

QList<Cluster> clustersOf(const QList<PdfWord> &words)
{
    QList<Cluster> clusters;
    for (qsizetype w = 0; w < words.size(); ++w) {
        if (w > 0)
            clusters.append(Cluster{{U' '}, -1});
        for (const char32_t c : words.at(w).text.toUcs4()) {
            if (isDirectionControl(c))
                continue;
            // Marks read off a page follow their letter in either direction.
            if (isMark(c) && !clusters.isEmpty() && clusters.last().word == int(w))
                clusters.last().codePoints.append(c);
            else
                clusters.append(Cluster{{c}, int(w)});
        }
    }
    return clusters;
}

// Reverses [begin, end), then puts back the left-to-right runs inside it (words
// and numbers, with what lies between them, but not the spaces and punctuation at
// their ends, which belong to the right-to-left text around them).
void readFromTheRight(QList<Cluster> &clusters, qsizetype begin, qsizetype end)
{
    std::reverse(clusters.begin() + begin, clusters.begin() + end);
    qsizetype i = begin;
    while (i < end) {
        if (kindOf(clusters.at(i)) == Kind::RightToLeft) {
            ++i;
            continue;
        }
        qsizetype runEnd = i;
        while (runEnd < end && kindOf(clusters.at(runEnd)) != Kind::RightToLeft)
            ++runEnd;
        qsizetype first = i;
        qsizetype last = runEnd;
        while (first < last && kindOf(clusters.at(first)) == Kind::Neutral)
            ++first;
        while (last > first && kindOf(clusters.at(last - 1)) == Kind::Neutral)
            --last;
        std::reverse(clusters.begin() + first, clusters.begin() + last);
        i = runEnd;
    }
}

} // namespace

bool LogicalOrder::hasRightToLeft(QStringView text)
{
    for (const char32_t c : text.toUcs4()) {
        if (isRightToLeft(c))
            return true;
    }
    return false;
}

QList<PdfWord> LogicalOrder::ofLine(const QList<PdfWord> &visualWords)
{
    QList<PdfWord> words = visualWords;
    std::stable_sort(words.begin(), words.end(),
                     [](const PdfWord &a, const PdfWord &b) { return a.box.left() < b.box.left(); });
    QList<Cluster> clusters = clustersOf(words);

    int rightToLeft = 0;
    int leftToRight = 0;
    for (const Cluster &cluster : clusters) {
        const Kind kind = kindOf(cluster);
        rightToLeft += kind == Kind::RightToLeft;
        leftToRight += kind == Kind::LeftToRight;
    }
    if (rightToLeft == 0)
        return visualWords;

    if (rightToLeft >= leftToRight) {
        readFromTheRight(clusters, 0, clusters.size());
    } else {
        // A left-to-right line: only its right-to-left stretches turn around.
        qsizetype i = 0;
        while (i < clusters.size()) {
            if (kindOf(clusters.at(i)) != Kind::RightToLeft) {
                ++i;
                continue;
            }
            qsizetype end = i + 1;
            qsizetype lastRightToLeft = i;
            while (end < clusters.size() && kindOf(clusters.at(end)) != Kind::LeftToRight) {
                if (kindOf(clusters.at(end)) == Kind::RightToLeft)
                    lastRightToLeft = end;
                ++end;
            }
            readFromTheRight(clusters, i, lastRightToLeft + 1);
            i = lastRightToLeft + 1;
        }
    }

    // Back into words at the spaces; a word's box is that of the words its letters came from.
    QList<PdfWord> logical;
    PdfWord current;
    bool open = false;
    auto close = [&] {
        if (open && !current.text.isEmpty())
            logical.append(current);
        current = PdfWord();
        open = false;
    };
    for (const Cluster &cluster : clusters) {
        if (cluster.word < 0) {
            close();
            continue;
        }
        const QRectF box = words.at(cluster.word).box;
        current.box = open ? current.box.united(box) : box;
        open = true;
        current.text += QString::fromUcs4(cluster.codePoints.constData(), cluster.codePoints.size());
    }
    close();
    return logical;
}
