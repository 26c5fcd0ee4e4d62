#pragma once

#include <QString>

namespace SecondConverterOptions {

// Whether this pdf2djvu knows "-j" (its help names "--jobs"); asked once per
// program path and remembered.
bool supportsJobs(const QString &program);

} // namespace SecondConverterOptions
