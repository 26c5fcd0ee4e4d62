#include "WildcardPattern.h"

namespace {

constexpr size_t NoStar = size_t(-1);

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
    const std::vector<char32_t> foldedName = folded(name);
    if (matchFolded(m_pattern, foldedName))
        return true;
    return m_hasAnyExtensionTail && matchFolded(m_withoutAnyExtension, foldedName);
}

bool WildcardPattern::matchFolded(const std::vector<char32_t> &pattern, const std::vector<char32_t> &name)
{
    // Greedy matching that returns to the last "*" on a mismatch: linear for the
    // usual patterns, never exponential.
    size_t p = 0;
    size_t n = 0;
    size_t starAt = NoStar;
    size_t resumeName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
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
