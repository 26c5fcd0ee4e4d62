/*
 * Decides which archive names a run takes from the caller's inclusion and exclusion lists. Names
 * are compared as given or, without case sensitivity, after Unicode case folding through Qt. takes
 * records which included names matched, so unmatched can report the rest afterwards.
 */
#include "unzip/engine/NameSelection.h"

#include <QString>

namespace UnzipEngine {

NameSelection::NameSelection(int32_t inclusionCount, const NameList *inclusion, int32_t exclusionCount,
                             const NameList *exclusion, bool caseSensitive)
    : m_caseSensitive(caseSensitive)
{
    for (int32_t i = 0; i < inclusionCount; ++i) {
        const char *name = inclusion->Names[i];
        // A null name counts as the empty name. Duplicate included names share one key but both
        // stay in m_included, so both are reported when unmatched.
        m_included.emplace_back(name ? name : "");
        m_inclusionKeys.emplace(key(m_included.back()), false);
    }
    for (int32_t i = 0; i < exclusionCount; ++i) {
        const char *name = exclusion->Names[i];
        m_exclusionKeys.insert(key(name ? name : ""));
    }
}

std::string NameSelection::key(const std::string &name) const
{
    if (m_caseSensitive)
        return name;
    return QString::fromUtf8(name.data(), qsizetype(name.size())).toCaseFolded().toStdString();
}

bool NameSelection::takes(const std::string &entryName)
{
    if (m_inclusionKeys.empty() && m_exclusionKeys.empty())
        return true;
    const std::string entryKey = key(entryName);
    // Exclusion is checked first, so a name in both lists is left out.
    if (m_exclusionKeys.count(entryKey) != 0)
        return false;
    if (m_inclusionKeys.empty())
        return true;
    const auto found = m_inclusionKeys.find(entryKey);
    if (found == m_inclusionKeys.end())
        return false;
    found->second = true;
    return true;
}

std::vector<std::string> NameSelection::unmatched() const
{
    std::vector<std::string> names;
    for (const std::string &name : m_included) {
        // Each name in m_included has its key in the map, so at() finds it.
        if (!m_inclusionKeys.at(key(name)))
            names.push_back(name);
    }
    return names;
}

} // namespace UnzipEngine
