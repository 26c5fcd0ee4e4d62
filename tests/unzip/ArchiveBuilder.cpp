#include "ArchiveBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <zip.h>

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
    QFile::remove(path);
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QVERIFY2(archive, "cannot create the test archive");
    for (const Entry &e : m_entries) {
        const zip_flags_t nameFlags = e.rawName ? ZIP_FL_ENC_CP437 : ZIP_FL_ENC_GUESS;
        zip_int64_t index;
        if (e.folder) {
            index = zip_dir_add(archive, e.name.constData(), nameFlags);
        } else {
            // libzip keeps the pointer until the archive is closed; the entry list outlives it.
            zip_source_t *source = zip_source_buffer(archive, e.data.constData(), zip_uint64_t(e.data.size()), 0);
            index = zip_file_add(archive, e.name.constData(), source, nameFlags);
            if (index < 0)
                zip_source_free(source);
        }
        QVERIFY2(index >= 0, zip_strerror(archive));
        if (!e.folder)
            zip_set_file_compression(archive, zip_uint64_t(index),
                                     e.method == Method::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        // libzip 1.7.3 writes a wrong password check for traditionally encrypted
        // entries whose time was changed; those keep the time of writing.
        if (e.encryption != Encryption::Traditional)
            zip_file_set_mtime(archive, zip_uint64_t(index), time_t(e.modified.toSecsSinceEpoch()), 0);
        if (e.unixMode != 0)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, e.unixMode << 16);
        if (e.encryption != Encryption::None) {
            const zip_uint16_t method = e.encryption == Encryption::Traditional ? ZIP_EM_TRAD_PKWARE : ZIP_EM_AES_256;
            QVERIFY2(zip_file_set_encryption(archive, zip_uint64_t(index), method, e.password.constData()) == 0,
                     zip_strerror(archive));
        }
    }
    QVERIFY2(zip_close(archive) == 0, zip_strerror(archive));
}

QByteArray ArchiveBuilder::bytes() const
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.zip"));
    write(path);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ArchiveBuilder::emptyArchive()
{
    QByteArray archive(22, '\0');
    archive.replace(0, 4, QByteArray("PK\x05\x06", 4));
    return archive;
}

QByteArray ArchiveBuilder::patched(QByteArray archive, const QByteArray &from, const QByteArray &to)
{
    Q_ASSERT(from.size() == to.size());
    archive.replace(from, to);
    return archive;
}

namespace {

// The positions of the named entry's local and central headers.
QList<qsizetype> headersOf(const QByteArray &archive, const QByteArray &name)
{
    QList<qsizetype> found;
    for (qsizetype at = archive.indexOf("PK\x03\x04"); at >= 0; at = archive.indexOf("PK\x03\x04", at + 1)) {
        const quint16 length = qFromLittleEndian<quint16>(archive.constData() + at + 26);
        if (archive.mid(at + 30, length) == name)
            found.append(at);
    }
    for (qsizetype at = archive.indexOf("PK\x01\x02"); at >= 0; at = archive.indexOf("PK\x01\x02", at + 1)) {
        const quint16 length = qFromLittleEndian<quint16>(archive.constData() + at + 28);
        if (archive.mid(at + 46, length) == name)
            found.append(-at - 1); // central headers marked negative
    }
    return found;
}

qsizetype offsetOf(qsizetype header, ArchiveBuilder::Field field)
{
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
        return central ? at + 42 : -1;
    }
    return -1;
}

} // namespace

QByteArray ArchiveBuilder::withField(QByteArray archive, const QByteArray &name, Field field, quint32 value)
{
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
        if (header < 0)
            return qFromLittleEndian<quint32>(archive.constData() + offsetOf(header, field));
    }
    return 0;
}

qsizetype ArchiveBuilder::dataOffset(const QByteArray &archive, const QByteArray &name)
{
    for (qsizetype header : headersOf(archive, name)) {
        if (header >= 0)
            return header + 30 + qFromLittleEndian<quint16>(archive.constData() + header + 26)
                + qFromLittleEndian<quint16>(archive.constData() + header + 28);
    }
    return -1;
}
