/*
 * Checks a password against an AES-encrypted entry by computing the entry's HMAC-SHA1
 * authentication code itself, without decrypting anything. A local PBKDF2 routine turns the
 * password and the entry's salt into the keys. matches() then reads the salt, the stored code and
 * the data through ArchiveReader's bounds-checked packed reads.
 */
#include "unzip/engine/AesAuthentication.h"

#include "unzip/engine/ArchiveReader.h"

#include <zip.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <algorithm>
#include <vector>

namespace UnzipEngine {

namespace {

// The packed data are laid out as salt, a 2-byte verifier, the encrypted data and a 10-byte code.
// ChunkSize only bounds how much data is read at a time.
constexpr int KeyIterations = 1000;
constexpr uint64_t VerifierSize = 2;
constexpr uint64_t CodeSize = 10;
constexpr uint64_t ChunkSize = 256 * 1024;

// PBKDF2 with HMAC-SHA1, as WinZip derives its keys.
QByteArray derivedKeys(const QByteArray &password, const QByteArray &salt, int length)
{
    QByteArray result;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha1, password);
    // Each pass adds one 20-byte SHA-1 block, numbered from 1 in a big-endian counter after the
    // salt. For example, 66 bytes for AES-256 take 4 blocks (80 bytes), cut to 66 by left().
    for (quint32 block = 1; result.size() < length; ++block) {
        const char counter[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        mac.reset();
        mac.addData(salt);
        mac.addData(counter, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        // The block is the XOR of all 1000 chained MACs; reset() clears the data but keeps the
        // password as key.
        for (int i = 1; i < KeyIterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype k = 0; k < t.size(); ++k)
                t[k] = char(t[k] ^ u[k]);
        }
        result += t;
    }
    return result.left(length);
}

} // namespace

bool AesAuthentication::matches(const ArchiveReader &reader, const EngineEntry &entry, const std::string &password)
{
    int keySize = 0;
    switch (entry.encryption) {
    case ZIP_EM_AES_128:
        keySize = 16;
        break;
    case ZIP_EM_AES_192:
        keySize = 24;
        break;
    case ZIP_EM_AES_256:
        keySize = 32;
        break;
    default:
        return false;
    }
    // The salt is half the key (8, 12 or 16 bytes); an entry too short to hold salt, verifier and
    // code cannot match.
    const uint64_t saltSize = uint64_t(keySize / 2);
    if (entry.packedSize < saltSize + VerifierSize + CodeSize)
        return false;
    // Example for AES-256 with packedSize 1028: 1028 - 16 - 2 - 10 = 1000 data bytes, read from
    // offset 18.
    const uint64_t dataSize = entry.packedSize - saltSize - VerifierSize - CodeSize;
    std::string error;
    QByteArray salt(qsizetype(saltSize), '\0');
    QByteArray code(qsizetype(CodeSize), '\0');
    if (!reader.readPackedPart(entry, 0, reinterpret_cast<uint8_t *>(salt.data()), saltSize, error)
        || !reader.readPackedPart(entry, entry.packedSize - CodeSize, reinterpret_cast<uint8_t *>(code.data()),
                                  CodeSize, error))
        return false;
    // Encryption key, authentication key, password verifier.
    const QByteArray keys = derivedKeys(QByteArray::fromStdString(password), salt, 2 * keySize + 2);
    // The authentication key is the second keySize bytes. The MAC covers the data still encrypted,
    // as packed.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha1, keys.mid(keySize, keySize));
    // When there are no data bytes, the vector is empty, the loop is skipped and the code of empty
    // input is compared.
    std::vector<uint8_t> chunk(std::min(dataSize, ChunkSize));
    for (uint64_t done = 0; done < dataSize;) {
        const uint64_t n = std::min<uint64_t>(chunk.size(), dataSize - done);
        if (!reader.readPackedPart(entry, saltSize + VerifierSize + done, chunk.data(), n, error))
            return false;
        mac.addData(reinterpret_cast<const char *>(chunk.data()), qsizetype(n));
        done += n;
    }
    // Only the first 10 of the 20 MAC bytes are stored in the entry, so only they are compared.
    return mac.result().left(qsizetype(CodeSize)) == code;
}

} // namespace UnzipEngine
