#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The files inside an e-book, by their names in the archive ("OEBPS/p001.svg").
class BookEntries
{
public:
    virtual ~BookEntries() = default;

    virtual bool contains(const QString &name) const = 0;
    // The whole entry, or nothing when it is missing, damaged or larger than limit.
    virtual std::optional<QByteArray> read(const QString &name, qint64 limit) const = 0;
};
