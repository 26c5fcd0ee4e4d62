#pragma once

#include "unzip/EngineInterface.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace UnzipEngine {

// The entries a run takes: every entry when no names are included, otherwise
// those whose archive names are included; excluded names are left out either way.
class NameSelection
{
public:
    NameSelection(int32_t inclusionCount, const NameList *inclusion, int32_t exclusionCount,
                  const NameList *exclusion, bool caseSensitive);

    bool takes(const std::string &entryName);
    // Included names that no entry matched, in the caller's order.
    std::vector<std::string> unmatched() const;

private:
    std::string key(const std::string &name) const;

    bool m_caseSensitive;
    std::vector<std::string> m_included;          // as given
    std::unordered_map<std::string, bool> m_inclusionKeys; // key -> matched
    std::unordered_set<std::string> m_exclusionKeys;
};

} // namespace UnzipEngine
