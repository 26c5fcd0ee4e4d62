#pragma once

#include "unzip/EngineInterface.h"

#include <string>

namespace UnzipEngine {

struct EngineEntry;

// The caller's callbacks, each optional. Every call happens on the thread that
// called the engine.
class CallbackChannel
{
public:
    explicit CallbackChannel(UnzipCallbacks *callbacks);

    // Longer messages are cut (at a character boundary) to what a caller's
    // message buffer takes: 1023 bytes.
    void print(const std::string &message) const;
    // lead + name + tail, where a name too long for the buffer is shortened in
    // its middle so that the tail (the reason) arrives whole.
    void print(const std::string &lead, const std::string &name, const std::string &tail) const;
    bool askStop(const std::string &path) const;
    int32_t askReplace(const std::string &path) const;
    // False when the caller gave no password.
    bool askPassword(const std::string &archivePath, const std::string &entryName, std::string &password) const;
    void reportEntry(const EngineEntry &entry) const;
    void setTotals(uint64_t packedSize, uint64_t size, uint64_t entryCount, uint32_t commentLength) const;

    static constexpr size_t MaxMessageLength = 1023;

private:
    UnzipCallbacks *m_callbacks;
};

} // namespace UnzipEngine
