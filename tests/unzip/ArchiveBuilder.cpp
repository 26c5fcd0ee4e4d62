/*
 * Collects entries through chained calls, then writes them out with libzip or hands back the
 * archive's bytes. The static helpers change bytes inside a finished archive. They find an entry's
 * headers by scanning for the ZIP local and central header signatures and comparing the stored
 * name, then write fields at the offsets the ZIP format gives. handMade skips libzip altogether
 * and writes the headers itself.
 */
#include "unzip/ArchiveBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <zip.h>
#include <zlib.h>

#include <sys/stat.h>

ArchiveBuilder &ArchiveBuilder::file(const QByteArray &name, const QByteArray &data, Method method)
{
    Entry e;
    e.name = name;
    e.data = data;
    e.method = method;
    return entry(e);
}

ArchiveBuilder &ArchiveBuilder::folder(const QByteArray &name)
{
    Entry e;
    e.name = name;
    e.folder = true;
    return entry(e);
}

ArchiveBuilder &ArchiveBuilder::encrypted(const QByteArray &name, const QByteArray &data, const QByteArray &password,
                                          Encryption encryption)
{
    Entry e;
    e.name = name;
    e.data = data;
    e.encryption = encryption;
    e.password = password;
    return entry(e);
}

ArchiveBuilder &ArchiveBuilder::symbolicLink(const QByteArray &name, const QByteArray &target)
{
    Entry e;
    e.name = name;
    e.data = target;
    e.method = Method::Stored;
    e.unixMode = S_IFLNK | 0777;
    return entry(e);
}

ArchiveBuilder &ArchiveBuilder::entry(const Entry &entry)
{
    m_entries.append(entry);
    // The builder's current time is stamped when the entry is added, so modified() changes only
    // later entries, and an entry that brings its own valid time keeps it.
    if (!m_entries.last().modified.isValid())
        m_entries.last().modified = m_modified;
    return *this;
}

ArchiveBuilder &ArchiveBuilder::modified(const QDateTime &time)
{
    m_modified = time;
    return *this;
}

void ArchiveBuilder::write(const QString &path) const
{
    // Removing the old file first means libzip starts from nothing instead of opening an archive
    // that is already there.
    QFile::remove(path);
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QVERIFY2(archive, "cannot create the test archive");
    for (const Entry &e : m_entries) {
        // A raw name is marked as code page 437, so its bytes are stored as given and not marked
        // UTF-8.
        const zip_flags_t nameFlags = e.rawName ? ZIP_FL_ENC_CP437 : ZIP_FL_ENC_GUESS;
        zip_int64_t index;
        if (e.folder) {
            index = zip_dir_add(archive, e.name.constData(), nameFlags);
        } else {
            // libzip keeps the pointer until the archive is closed; the entry list outlives it.
            zip_source_t *source = zip_source_buffer(archive, e.data.constData(), zip_uint64_t(e.data.size()), 0);
            index = zip_file_add(archive, e.name.constData(), source, nameFlags);
            // When the add fails the archive has not taken the source, so it has to be freed here.
            if (index < 0)
                zip_source_free(source);
        }
        QVERIFY2(index >= 0, zip_strerror(archive));
        // Folders have no data, so only files get a compression method.
        if (!e.folder)
            zip_set_file_compression(archive, zip_uint64_t(index),
                                     e.method == Method::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        // libzip 1.7.3 writes a wrong password check for traditionally encrypted
        // entries whose time was changed; those keep the time of writing.
        if (e.encryption != Encryption::Traditional)
            zip_file_set_mtime(archive, zip_uint64_t(index), time_t(e.modified.toSecsSinceEpoch()), 0);
        // External attributes keep the Unix mode in their high 16 bits; a symbolic link's
        // S_IFLNK|0777 is shifted up the same way.
        if (e.unixMode != 0)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, e.unixMode << 16);
        if (e.encryption != Encryption::None) {
            // Every encryption other than Traditional is written as AES-256.
            const zip_uint16_t method = e.encryption == Encryption::Traditional ? ZIP_EM_TRAD_PKWARE : ZIP_EM_AES_256;
            QVERIFY2(zip_file_set_encryption(archive, zip_uint64_t(index), method, e.password.constData()) == 0,
                     zip_strerror(archive));
        }
    }
    // libzip does the actual writing at close, so errors in compression or encryption show up only
    // here.
    QVERIFY2(zip_close(archive) == 0, zip_strerror(archive));
}

QByteArray ArchiveBuilder::bytes() const
{
    // The temporary folder, archive file included, is deleted when the function returns, after the
    // bytes are read; a failed read gives an empty array.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.zip"));
    write(path);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ArchiveBuilder::emptyArchive()
{
    // An end-of-central-directory record with zero entries, zero directory size and offset, and no
    // comment.
    QByteArray archive(22, '\0');
    archive.replace(0, 4, QByteArray("PK\x05\x06", 4));
    return archive;
}

QByteArray ArchiveBuilder::patched(QByteArray archive, const QByteArray &from, const QByteArray &to)
{
    // Keeping the length the same keeps every offset and size field in the archive valid. The
    // replace also hits matches inside data or headers.
    Q_ASSERT(from.size() == to.size());
    archive.replace(from, to);
    return archive;
}

namespace {

// The positions of the named entry's local and central headers.
QList<qsizetype> headersOf(const QByteArray &archive, const QByteArray &name)
{
    QList<qsizetype> found;
    // Signature bytes found inside file data are tried as headers too; they count only if the name
    // at the expected place matches.
    for (qsizetype at = archive.indexOf("PK\x03\x04"); at >= 0; at = archive.indexOf("PK\x03\x04", at + 1)) {
        const quint16 length = qFromLittleEndian<quint16>(archive.constData() + at + 26);
        if (archive.mid(at + 30, length) == name)
            found.append(at);
    }
    // A central header's position is stored as -at-1, so a header at offset 0 is stored as -1 and
    // cannot be mistaken for a local header at 0.
    for (qsizetype at = archive.indexOf("PK\x01\x02"); at >= 0; at = archive.indexOf("PK\x01\x02", at + 1)) {
        const quint16 length = qFromLittleEndian<quint16>(archive.constData() + at + 28);
        if (archive.mid(at + 46, length) == name)
            found.append(-at - 1); // central headers marked negative
    }
    return found;
}

qsizetype offsetOf(qsizetype header, ArchiveBuilder::Field field)
{
    // Example: a central header at 100 comes in as -101; at becomes 100 and Crc gives 116.
    const bool central = header < 0;
    const qsizetype at = central ? -header - 1 : header;
    switch (field) {
    case ArchiveBuilder::Field::Crc:
        return at + (central ? 16 : 14);
    case ArchiveBuilder::Field::PackedSize:
        return at + (central ? 20 : 18);
    case ArchiveBuilder::Field::Size:
        return at + (central ? 24 : 22);
    case ArchiveBuilder::Field::LocalHeaderOffset:
        // Only the central header holds the local header's offset, so a local header gives -1,
        // which callers skip.
        return central ? at + 42 : -1;
    }
    return -1;
}

} // namespace

QByteArray ArchiveBuilder::withField(QByteArray archive, const QByteArray &name, Field field, quint32 value)
{
    // Every header found is written, the local and central ones alike; a name that is not found
    // leaves the archive unchanged.
    for (qsizetype header : headersOf(archive, name)) {
        const qsizetype at = offsetOf(header, field);
        if (at >= 0)
            qToLittleEndian<quint32>(value, archive.data() + at);
    }
    return archive;
}

quint32 ArchiveBuilder::field(const QByteArray &archive, const QByteArray &name, Field field)
{
    for (qsizetype header : headersOf(archive, name)) {
        // Reads the first central header found for the name. Returning 0 when there is none looks
        // the same as a field that holds 0.
        if (header < 0)
            return qFromLittleEndian<quint32>(archive.constData() + offsetOf(header, field));
    }
    return 0;
}

qsizetype ArchiveBuilder::dataOffset(const QByteArray &archive, const QByteArray &name)
{
    for (qsizetype header : headersOf(archive, name)) {
        if (header >= 0) {
            // Byte by byte: the sanitizer build's bounds warning cannot see that headers are whole.
            auto read16 = [&archive](qsizetype at) { return quint16(uchar(archive.at(at)) | uchar(archive.at(at + 1)) << 8); };
            // The data follow the 30-byte local header, the name and the extra field. Example:
            // header at 0, name "a", no extra field gives 31.
            return header + 30 + read16(header + 26) + read16(header + 28);
        }
    }
    return -1;
}

QByteArray ArchiveBuilder::withLocalField(QByteArray archive, const QByteArray &name, Field field, quint32 value)
{
    for (qsizetype header : headersOf(archive, name)) {
        const qsizetype at = offsetOf(header, field);
        if (header >= 0 && at >= 0)
            qToLittleEndian<quint32>(value, archive.data() + at);
    }
    return archive;
}

QByteArray ArchiveBuilder::withLocalMethod(QByteArray archive, const QByteArray &name, quint16 method)
{
    for (qsizetype header : headersOf(archive, name)) {
        // The compression method sits 8 bytes into the local header; the central directory keeps
        // the real method.
        if (header >= 0)
            qToLittleEndian<quint16>(method, archive.data() + header + 8);
    }
    return archive;
}

QByteArray ArchiveBuilder::withHost(QByteArray archive, const QByteArray &name, quint8 host)
{
    for (qsizetype header : headersOf(archive, name)) {
        // Byte 5 of a central header is the high byte of the little-endian "version made by"
        // field.
        if (header < 0)
            archive[-header - 1 + 5] = char(host);
    }
    return archive;
}

QByteArray ArchiveBuilder::handMade(const QList<RawEntry> &entries)
{
    // ZIP fields are little-endian, so the low byte is appended first.
    auto le16 = [](QByteArray &out, quint16 v) { out.append(char(v & 0xff)).append(char(v >> 8)); };
    auto le32 = [&](QByteArray &out, quint32 v) {
        le16(out, quint16(v & 0xffff));
        le16(out, quint16(v >> 16));
    };
    QByteArray archive;
    QByteArray directory;
    for (const RawEntry &e : entries) {
        // Both the CRC and the sizes describe e.data exactly as stored, so a method other than 0
        // labels stored bytes as packed.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(e.data.constData()), uInt(e.data.size())));
        // The local header's offset has to be read before the entry is appended; the central
        // header refers to it.
        const quint32 offset = quint32(archive.size());
        // DOS time packs the hour into the top 5 bits and the minute into the next 6: 9:30 gives
        // 19392.
        const quint16 time = (9 << 11) | (30 << 5);
        const quint16 date = quint16(((2021 - 1980) << 9) | (7 << 5) | 14);
        // By default the local header repeats the central name and extra field; tests set these to
        // make the two disagree.
        const QByteArray localName = e.localName.value_or(e.name);
        const QByteArray localExtra = e.localExtra.value_or(e.extra);
        archive.append("PK\x03\x04", 4);
        le16(archive, 20); // version needed
        le16(archive, 0);  // flags
        le16(archive, e.method);
        le16(archive, time);
        le16(archive, date);
        le32(archive, crc);
        le32(archive, quint32(e.data.size()));
        le32(archive, quint32(e.data.size()));
        le16(archive, quint16(localName.size()));
        le16(archive, quint16(localExtra.size()));
        archive += localName + localExtra + e.data;

        directory.append("PK\x01\x02", 4);
        // The host goes in the high byte of "version made by" and 20 in the low byte; the default
        // host of 3 gives 0x0314.
        le16(directory, quint16((e.host << 8) | 20));
        le16(directory, 20);
        le16(directory, 0);
        le16(directory, e.method);
        le16(directory, time);
        le16(directory, date);
        le32(directory, crc);
        le32(directory, quint32(e.data.size()));
        le32(directory, quint32(e.data.size()));
        le16(directory, quint16(e.name.size()));
        le16(directory, quint16(e.extra.size()));
        le16(directory, 0); // comment
        le16(directory, 0); // disk
        le16(directory, 0); // internal attributes
        // A regular file with mode 0644, in the high 16 bits of the external attributes.
        le32(directory, 0100644u << 16);
        le32(directory, offset);
        directory += e.name + e.extra;
    }
    // The directory starts right after the last entry's data and is appended only after all local
    // entries.
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    archive.append("PK\x05\x06", 4);
    le16(archive, 0);
    le16(archive, 0);
    // The disk and total counts are the same because everything is on one disk.
    le16(archive, quint16(entries.size()));
    le16(archive, quint16(entries.size()));
    le32(archive, quint32(directory.size()));
    le32(archive, directoryOffset);
    le16(archive, 0);
    return archive;
}
