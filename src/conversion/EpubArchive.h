#pragma once

#include "conversion/BookEntries.h"

typedef struct zip zip_t;

// An EPUB opened for reading its entries; the archive stays open for the object's lifetime.
class EpubArchive : public BookEntries
{
public:
    explicit EpubArchive(const QString &path);
    ~EpubArchive() override;
    EpubArchive(const EpubArchive &) = delete;
    EpubArchive &operator=(const EpubArchive &) = delete;

    bool isOpen() const { return m_archive != nullptr; }

    bool contains(const QString &name) const override;
    std::optional<QByteArray> read(const QString &name, qint64 limit) const override;

private:
    zip_t *m_archive = nullptr;
};
