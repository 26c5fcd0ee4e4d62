#pragma once

#include <QByteArray>

#include <dirent.h>

// Reads the entries of one folder in the order the file system gives them,
// "." and ".." left out. Names are the raw bytes the file system holds.
class DirectoryReader
{
public:
    enum class Kind { Folder, RegularFile, Link, Other, Unknown };

    // Opens the folder; errorNumber() tells why when it could not be opened.
    explicit DirectoryReader(const QByteArray &nativeFolder);
    ~DirectoryReader();
    DirectoryReader(const DirectoryReader &) = delete;
    DirectoryReader &operator=(const DirectoryReader &) = delete;

    bool isOpen() const { return m_dir != nullptr; }
    // The errno of the failed open or the failed read; 0 when all went well.
    int errorNumber() const { return m_error; }

    // True when the open folder has the search right for this process: its entries
    // can be opened, not only named.
    bool isSearchable() const;

    // The next entry; false at the end or on a read failure (see errorNumber()).
    bool next();
    const char *name() const { return m_name; }
    // The kind the folder entry itself tells, without following links.
    Kind kind() const { return m_kind; }

private:
    DIR *m_dir = nullptr;
    int m_error = 0;
    const char *m_name = nullptr;
    Kind m_kind = Kind::Unknown;
};
