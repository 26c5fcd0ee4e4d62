#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Builds small ZIP archives for tests with libzip, and patches their bytes to
// make damaged or hostile ones.
class ArchiveBuilder
{
public:
    enum class Method { Deflated, Stored };
    enum class Encryption { None, Traditional, Aes256 };

    struct Entry
    {
        QByteArray name; // as stored
        QByteArray data;
        Method method = Method::Deflated;
        Encryption encryption = Encryption::None;
        QByteArray password;
        QDateTime modified;
        quint32 unixMode = 0; // with the file type bits; 0 leaves libzip's default
        bool folder = false;
        bool rawName = false; // stored as given, not marked UTF-8 (read as code page 437)
    };

    ArchiveBuilder &file(const QByteArray &name, const QByteArray &data, Method method = Method::Deflated);
    ArchiveBuilder &folder(const QByteArray &name);
    ArchiveBuilder &encrypted(const QByteArray &name, const QByteArray &data, const QByteArray &password,
                              Encryption encryption = Encryption::Traditional);
    ArchiveBuilder &symbolicLink(const QByteArray &name, const QByteArray &target);
    ArchiveBuilder &entry(const Entry &entry);
    // Applies to the entries added after it.
    ArchiveBuilder &modified(const QDateTime &time);

    // Writes the archive; fails the calling test on error.
    void write(const QString &path) const;
    QByteArray bytes() const;

    // The 22-byte archive without entries (libzip will not write one).
    static QByteArray emptyArchive();
    // Replaces every occurrence of from by a text of the same length.
    static QByteArray patched(QByteArray archive, const QByteArray &from, const QByteArray &to);
    // Sets a 32-bit field of the named entry's local and central headers.
    enum class Field { Crc, PackedSize, Size, LocalHeaderOffset };
    static QByteArray withField(QByteArray archive, const QByteArray &name, Field field, quint32 value);
    static quint32 field(const QByteArray &archive, const QByteArray &name, Field field);
    // The same in the local header alone, or its 16-bit method field.
    static QByteArray withLocalField(QByteArray archive, const QByteArray &name, Field field, quint32 value);
    static QByteArray withLocalMethod(QByteArray archive, const QByteArray &name, quint16 method);
    // Sets the system that made the named entry (the high byte of "version made by").
    static QByteArray withHost(QByteArray archive, const QByteArray &name, quint8 host);

    // A stored archive written byte by byte, for what libzip will not write
    // (an empty name, chosen extra fields, local headers unlike the directory).
    struct RawEntry
    {
        QByteArray name;
        QByteArray extra; // in both headers
        QByteArray data;
        // The local header's own name and extra field, where they differ.
        std::optional<QByteArray> localName = std::nullopt;
        std::optional<QByteArray> localExtra = std::nullopt;
        quint16 method = 0; // the stored bytes labelled as packed with another method
        quint8 host = 3;    // the system that made the entry: Unix
    };
    static QByteArray handMade(const QList<RawEntry> &entries);
    // Where the named entry's data begin.
    static qsizetype dataOffset(const QByteArray &archive, const QByteArray &name);

private:
    QList<Entry> m_entries;
    QDateTime m_modified = QDateTime(QDate(2021, 7, 14), QTime(9, 30));
};
