/*
 * Adapts the engine's messages, questions and entry listings to the caller's optional
 * UnzipCallbacks, so that each call does nothing when its callback is missing. Texts are cut at
 * UTF-8 character boundaries to the 1023-byte message limit. Counts and sizes are clamped to 31
 * bits, and ratios to 16 signed bits, before they are handed over.
 */
#include "unzip/engine/CallbackChannel.h"

#include "unzip/engine/EngineEntry.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace UnzipEngine {

namespace {

constexpr size_t PasswordBufferSize = 256;

uint32_t saturated32(uint64_t value)
{
    // For example, 5 GiB becomes 2,147,483,647, the largest signed 32-bit value.
    return uint32_t(std::min<uint64_t>(value, 0x7fffffff));
}

const char *methodName(uint16_t method)
{
    switch (method) {
    case 0:
        return "Stored";
    case 1:
        return "Shrunk";
    case 2:
    case 3:
    case 4:
    case 5:
        // Methods 2 to 5 share one name.
        return "Reduced";
    case 6:
        return "Imploded";
    case 8:
        return "Deflated";
    case 9:
        return "Deflate64";
    case 12:
        return "BZip2";
    case 14:
        return "LZMA";
    case 93:
        return "Zstd";
    case 95:
        return "XZ";
    case 98:
        return "PPMd";
    default:
        return "Unknown";
    }
}

// Percentage of the original size that the packed data take, so that size
// times ratio over 100 gives the packed size back; at most what 16 signed bits hold.
uint32_t ratioOf(uint64_t packedSize, uint64_t size)
{
    if (size == 0)
        return 0;
    // For example, 250 packed bytes of 1000 give 25.0, which rounds to 25. Data that grow, 300 of
    // 100, give 300.
    const long double ratio = static_cast<long double>(packedSize) * 100.0L / static_cast<long double>(size);
    return uint32_t(std::min<long double>(ratio + 0.5L, 32767.0L));
}

// Start of the UTF-8 character at or before position.
size_t characterStart(const std::string &text, size_t position)
{
    // Bytes of the form 10xxxxxx continue a character, so stepping back over them reaches its lead
    // byte; a position at or past the end is returned unchanged.
    while (position > 0 && position < text.size() && (static_cast<unsigned char>(text[position]) & 0xc0) == 0x80)
        --position;
    return position;
}

// End of the UTF-8 character at or after position.
size_t characterEnd(const std::string &text, size_t position)
{
    while (position < text.size() && (static_cast<unsigned char>(text[position]) & 0xc0) == 0x80)
        ++position;
    return position;
}

// The text in at most limit bytes: its middle replaced by "...", both ends kept.
std::string shortenedInMiddle(const std::string &text, size_t limit)
{
    static const std::string marker = "...";
    if (text.size() <= limit)
        return text;
    // With no room for the marker, only a prefix of whole characters is kept.
    if (limit <= marker.size())
        return text.substr(0, characterStart(text, limit));
    const size_t kept = limit - marker.size();
    // Example: 100 bytes and a limit of 20 keep 17 bytes, a head of 8 and a tail of 9 (from byte
    // 91), giving 20 bytes. Moving the head back and the tail forward to character boundaries can
    // only shorten the result.
    const size_t head = characterStart(text, kept / 2);
    const size_t tail = characterEnd(text, text.size() - (kept - kept / 2));
    return text.substr(0, head) + marker + text.substr(tail);
}

} // namespace

CallbackChannel::CallbackChannel(UnzipCallbacks *callbacks)
    : m_callbacks(callbacks)
{
}

void CallbackChannel::print(const std::string &message) const
{
    if (!m_callbacks || !m_callbacks->Print)
        return;
    size_t length = std::min(message.size(), MaxMessageLength);
    if (length < message.size()) {
        // If the cut lands inside a character, length steps back to its lead byte so that the
        // whole character is dropped.
        while (length > 0 && (static_cast<unsigned char>(message[length]) & 0xc0) == 0x80)
            --length;
    }
    // The text is passed with its length and is not NUL-terminated.
    m_callbacks->Print(message.data(), uint32_t(length));
}

void CallbackChannel::print(const std::string &lead, const std::string &name, const std::string &tail) const
{
    // A name keeps at least this much, so that it can still be recognised.
    constexpr size_t ShortestName = 64;
    const size_t frame = lead.size() + tail.size();
    if (frame + name.size() <= MaxMessageLength) {
        print(lead + name + tail);
        return;
    }
    // The name alone gives way while it can keep at least 64 bytes; otherwise the next case cuts
    // both name and tail.
    if (frame + ShortestName <= MaxMessageLength) {
        print(lead + shortenedInMiddle(name, MaxMessageLength - frame) + tail);
        return;
    }
    // The reason itself is long (it names a long path): both give way.
    const std::string shortName = shortenedInMiddle(name, ShortestName);
    // min() keeps the subtraction from wrapping when lead and name already fill the limit. Room 0
    // then cuts the tail to nothing. Example: lead 20 and tail 1000 give a 64-byte name and a tail
    // cut to 939.
    const size_t room = MaxMessageLength - std::min(MaxMessageLength, lead.size() + shortName.size());
    print(lead + shortName + shortenedInMiddle(tail, room));
}

bool CallbackChannel::askStop(const std::string &path) const
{
    if (!m_callbacks || !m_callbacks->Service)
        return false;
    // Only an answer of exactly 1 means stop.
    return m_callbacks->Service(path.c_str(), uint32_t(std::min<size_t>(path.size(), UINT32_MAX))) == 1;
}

int32_t CallbackChannel::askReplace(const std::string &path) const
{
    if (!m_callbacks || !m_callbacks->Replace)
        return UNZIP_REPLACE_NO;
    // Replace is handed a NUL-terminated copy in a buffer of its own, not the string's storage.
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    // Without a Replace callback the answer is no.
    return m_callbacks->Replace(name.data());
}

bool CallbackChannel::askPassword(const std::string &archivePath, const std::string &entryName,
                                  std::string &password) const
{
    if (!m_callbacks || !m_callbacks->Password)
        return false;
    // Zero-filled and larger than any answer, so whatever the caller writes ends in a NUL.
    char buffer[PasswordBufferSize + 1] = {};
    const std::string prompt = "Password for " + entryName + ": ";
    // The callback is told 256 bytes, one fewer than the buffer, so the last byte stays NUL; any
    // nonzero return means no password.
    if (m_callbacks->Password(buffer, int32_t(PasswordBufferSize), prompt.c_str(), archivePath.c_str()) != 0)
        return false;
    password.assign(buffer, strnlen(buffer, PasswordBufferSize));
    // The stack copy is wiped once the password has been copied out; an empty answer counts as
    // none.
    std::memset(buffer, 0, sizeof buffer);
    return !password.empty();
}

void CallbackChannel::reportEntry(const EngineEntry &entry) const
{
    if (!m_callbacks || !m_callbacks->DirectoryEntry)
        return;
    // DOS date: day in bits 0 to 4, month in 5 to 8, and years since 1980 in 9 to 15. DOS time:
    // hour in 11 to 15 and minute in 5 to 10; the seconds are not reported.
    const uint32_t day = entry.dosDate & 0x1f;
    const uint32_t month = (entry.dosDate >> 5) & 0x0f;
    const uint32_t year = (entry.dosDate >> 9) + 1980;
    const uint32_t hour = entry.dosTime >> 11;
    const uint32_t minute = (entry.dosTime >> 5) & 0x3f;
    m_callbacks->DirectoryEntry(saturated32(entry.packedSize), saturated32(entry.size),
                                ratioOf(entry.packedSize, entry.size), month, day, year, hour, minute, ' ',
                                entry.name.c_str(), methodName(entry.method), entry.crc,
                                entry.isEncrypted() ? 'E' : ' ');
}

void CallbackChannel::setTotals(uint64_t packedSize, uint64_t size, uint64_t entryCount, uint32_t commentLength) const
{
    if (!m_callbacks)
        return;
    // Totals are written into the callbacks structure itself, not passed through a call.
    m_callbacks->TotalPackedSize = saturated32(packedSize);
    m_callbacks->TotalSize = saturated32(size);
    m_callbacks->CompressionFactor = ratioOf(packedSize, size);
    m_callbacks->EntryCount = saturated32(entryCount);
    m_callbacks->CommentLength = commentLength;
}

} // namespace UnzipEngine
