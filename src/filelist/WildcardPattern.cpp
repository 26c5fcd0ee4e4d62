#include "filelist/WildcardPattern.h"

namespace {

constexpr size_t NoStar = size_t(-1);

// Case folding with a shortcut for the ASCII letters most names are made of.
inline char32_t foldedUnit(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit < 128)
        return unit >= u'A' && unit <= u'Z' ? char32_t(unit + 32) : char32_t(unit);
    return c.toCaseFolded().unicode();
}

bool hasSurrogates(QStringView text)
{
    for (const QChar c : text) {
        if (c.isSurrogate())
            return true;
    }
    return false;
}

std::vector<char32_t> folded(QStringView text)
{
    std::vector<char32_t> result;
    result.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        result.push_back(QChar::toCaseFolded(c));
    }
    return result;
}

// Greedy matching that returns to the last "*" on a mismatch: linear for the usual
// patterns, never exponential. at(n) gives the name's n-th character, case-folded.
template<typename CharAt>
bool matchFolded(const std::vector<char32_t> &pattern, size_t nameSize, CharAt at)
{
    size_t p = 0;
    size_t n = 0;
    size_t starAt = NoStar;
    size_t resumeName = 0;
    while (n < nameSize) {
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == at(n))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            starAt = p++;
            resumeName = n;
        } else if (starAt != NoStar) {
            p = starAt + 1;
            n = ++resumeName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*')
        ++p;
    return p == pattern.size();
}

bool matchName(const std::vector<char32_t> &pattern, QStringView name)
{
    // Names without characters beyond the first plane, nearly all of them, are
    // matched in place, without a copy.
    if (!hasSurrogates(name)) {
        return matchFolded(pattern, size_t(name.size()),
                           [name](size_t n) { return foldedUnit(name[qsizetype(n)]); });
    }
    const std::vector<char32_t> characters = folded(name);
    return matchFolded(pattern, characters.size(), [&characters](size_t n) { return characters[n]; });
}

} // namespace

WildcardPattern::WildcardPattern(const QString &pattern)
    : m_pattern(folded(pattern))
{
    if (pattern.endsWith(QLatin1String(".*"))) {
        m_hasAnyExtensionTail = true;
        m_withoutAnyExtension.assign(m_pattern.begin(), m_pattern.end() - 2);
    }
}

bool WildcardPattern::matches(QStringView name) const
{
    return matchName(m_pattern, name) || (m_hasAnyExtensionTail && matchName(m_withoutAnyExtension, name));
}
