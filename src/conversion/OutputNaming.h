#pragma once

#include <QString>

// Where an entry's intermediate PDF and its DjVu result go.
struct EntryPaths {
    QString pdf;
    QString djvu;
};

namespace OutputNaming {

// "Save results to this folder:": the folder text, the source's base name.
EntryPaths inFolder(const QString &folderText, const QString &source);
// "Save results in folder of original file".
EntryPaths besideSource(const QString &source);

// The PDF path itself when nothing is there; otherwise the first free name
// "<name> (n).<extension>" in the same folder, so a file the user already had is never
// overwritten or deleted as an intermediate. A Failure when no name is free.
QString unusedIntermediate(const QString &pdfPath);

} // namespace OutputNaming
