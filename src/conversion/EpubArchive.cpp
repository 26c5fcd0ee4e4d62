/*
 * Reads single entries out of a zip archive that the constructor opens read-only and the
 * destructor closes with zip_discard, so nothing is ever written back. contains and read look a
 * name up exactly as given, in UTF-8. read refuses an entry whose declared size is unknown or
 * above limit before allocating, and returns nothing unless exactly that many bytes come out.
 */
#include "conversion/EpubArchive.h"

#include <QFile>

#include <zip.h>

EpubArchive::EpubArchive(const QString &path)
{
    int error = 0;
    // A failed open leaves m_archive null, and every member then answers as if the archive held
    // nothing.
    m_archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
}

EpubArchive::~EpubArchive()
{
    if (m_archive)
        zip_discard(m_archive);
}

bool EpubArchive::contains(const QString &name) const
{
    return m_archive && !name.isEmpty() && zip_name_locate(m_archive, name.toUtf8().constData(), 0) >= 0;
}

std::optional<QByteArray> EpubArchive::read(const QString &name, qint64 limit) const
{
    if (!m_archive || name.isEmpty())
        return std::nullopt;
    const zip_int64_t index = zip_name_locate(m_archive, name.toUtf8().constData(), 0);
    if (index < 0)
        return std::nullopt;
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(m_archive, zip_uint64_t(index), 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE)
        || info.size > zip_uint64_t(limit))
        return std::nullopt;
    zip_file_t *file = zip_fopen_index(m_archive, zip_uint64_t(index), 0);
    if (!file)
        return std::nullopt;
    QByteArray bytes(qsizetype(info.size), Qt::Uninitialized);
    // The stored size is what the entry says of itself; a damaged entry reads short or fails.
    const zip_int64_t read = zip_fread(file, bytes.data(), info.size);
    zip_fclose(file);
    if (read < 0 || zip_uint64_t(read) != info.size)
        return std::nullopt;
    return bytes;
}
