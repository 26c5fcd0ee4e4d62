#pragma once

#include "unzip/engine/CallbackChannel.h"
#include "unzip/EngineInterface.h"

#include <ctime>
#include <string>

namespace UnzipEngine {

struct EngineEntry;

// Decides what happens to a file that already stands where an entry goes:
// ExtractOnlyNewer replaces it only by a newer entry; otherwise
// OverwriteExisting replaces it, PromptToOverwrite asks the caller, and with
// neither it is kept. Answers "all" and "none" hold for the rest of the run.
class OverwriteRule
{
public:
    OverwriteRule(const UnzipOptions &options, const CallbackChannel &channel);

    bool replaces(const EngineEntry &entry, time_t existingTime, const std::string &path);

private:
    const UnzipOptions &m_options;
    const CallbackChannel &m_channel;
    bool m_replaceAll = false;
    bool m_replaceNone = false;
};

} // namespace UnzipEngine
