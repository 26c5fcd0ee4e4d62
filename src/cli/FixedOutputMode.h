#pragma once

#include "common/OutputMode.h"

// The destination the command line chose: a folder, or beside each book.
class FixedOutputMode : public OutputMode
{
public:
    FixedOutputMode(Destination destination, QString folder)
        : m_destination(destination)
        , m_folder(std::move(folder))
    {
    }

    Destination destination() const override { return m_destination; }
    QString folderText() const override { return m_folder; }

private:
    Destination m_destination;
    QString m_folder;
};
