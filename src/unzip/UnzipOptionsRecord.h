#pragma once

#include "unzip/EngineInterface.h"

#include <QString>

// The options an unzip object keeps for the engine: the record's numeric
// fields, and its two texts in the object's own form. The bridge makes the
// engine's 8-bit copy for each run and copies the result back.
struct UnzipOptionsRecord
{
    UnzipOptions Values {}; // the two text pointers stay null here
    QString ArchivePath;
    QString ExtractFolder;
};
