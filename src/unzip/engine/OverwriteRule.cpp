/*
 * Applies the options in a fixed order to each existing file. One instance keeps the caller's
 * "all" or "none" answer for every later call, and it holds references, so the options and channel
 * must outlive it.
 */
#include "unzip/engine/OverwriteRule.h"

#include "unzip/engine/EngineEntry.h"

namespace UnzipEngine {

OverwriteRule::OverwriteRule(const UnzipOptions &options, const CallbackChannel &channel)
    : m_options(options)
    , m_channel(channel)
{
}

bool OverwriteRule::replaces(const EngineEntry &entry, time_t existingTime, const std::string &path)
{
    if (m_options.ExtractOnlyNewer != 0)
        return entry.modified() > existingTime + 1; // archive times have two-second steps
    if (m_replaceAll || m_replaceNone)
        return m_replaceAll;
    if (m_options.OverwriteExisting != 0)
        return true;
    if (m_options.PromptToOverwrite == 0)
        return false;
    // Asked only when no remembered answer or option decided.
    switch (m_channel.askReplace(path)) {
    case UNZIP_REPLACE_YES:
        return true;
    case UNZIP_REPLACE_ALL:
        m_replaceAll = true;
        return true;
    case UNZIP_REPLACE_NONE:
        m_replaceNone = true;
        return false;
    default:
        return false; // UNZIP_REPLACE_NO, and answers the engine does not know
    }
}

} // namespace UnzipEngine
