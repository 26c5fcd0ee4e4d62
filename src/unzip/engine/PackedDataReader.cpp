/*
 * Reads an entry's stored, still-compressed bytes by index through libzip. open() reopens the
 * archive path and checks with fstat that the opened file is the expected device and inode. It
 * then builds a libzip source starting at prefix, and the resulting reader owns the handle. The
 * public constructor only borrows a handle.
 */
#include "PackedDataReader.h"

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace UnzipEngine {

PackedDataReader::PackedDataReader(zip *archive)
    : PackedDataReader(archive, false)
{
}

PackedDataReader::PackedDataReader(zip *archive, bool owned)
    : m_archive(archive)
    , m_owned(owned)
{
}

PackedDataReader::~PackedDataReader()
{
    // Discarding frees the source, and through it closes the stream that open() passed in.
    if (m_owned)
        zip_discard(m_archive);
}

std::unique_ptr<PackedDataReader> PackedDataReader::open(const std::string &path, uint64_t prefix, dev_t device,
                                                         ino_t inode, std::string &error)
{
    // "e" sets close-on-exec on glibc.
    FILE *stream = std::fopen(path.c_str(), "rbe");
    if (!stream) {
        error = std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    // Checking the opened stream, not the path, refuses a file swapped in at the path.
    if (::fstat(::fileno(stream), &info) != 0 || info.st_dev != device || info.st_ino != inode) {
        std::fclose(stream);
        error = "the archive was replaced while it was read";
        return nullptr;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // Length -1 reaches to the end of the file.
    zip_source_t *source = zip_source_filep_create(stream, prefix, -1, &zipError);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr;
    if (!archive) {
        // Once the source exists it owns the stream, so closing the stream directly is only for a
        // failed source.
        if (source)
            zip_source_free(source);
        else
            std::fclose(stream);
        error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    return std::unique_ptr<PackedDataReader>(new PackedDataReader(archive, true));
}

bool PackedDataReader::read(uint64_t index, uint64_t packedSize, ByteBuffer &packed, std::string &error)
{
    // ZIP_FL_COMPRESSED returns the bytes as stored, without decompressing.
    zip_file_t *file = zip_fopen_index(m_archive, index, ZIP_FL_COMPRESSED);
    if (!file) {
        error = zip_strerror(m_archive);
        return false;
    }
    uint64_t done = 0;
    bool complete = true;
    while (done < packedSize) {
        // zip_fread may return fewer bytes than asked for, so keep reading. A result of 0 before
        // packedSize means the data ended early.
        const zip_int64_t n = zip_fread(file, packed.data() + done, packedSize - done);
        if (n <= 0) {
            error = n < 0 ? zip_file_strerror(file) : "truncated archive";
            complete = false;
            break;
        }
        done += uint64_t(n);
    }
    // The handle is closed on both paths. After a failure, packed holds only the bytes read so
    // far.
    zip_fclose(file);
    return complete;
}

} // namespace UnzipEngine
