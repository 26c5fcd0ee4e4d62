/*
 * Maps the parsed command line onto the engine's ConversionOptions; the caller supplies the output
 * folder already made absolute.
 */
#include "cli/ConvertOptions.h"

ConversionOptions ConvertOptions::forEngine(const QString &absoluteOutputFolder) const
{
    ConversionOptions options;
    options.booksAtOnce = jobs;
    options.whenDjvuExists =
        skipExisting ? ConversionOptions::WhenDjvuExists::Skip : ConversionOptions::WhenDjvuExists::Replace;
    options.destination = besideBook ? ConversionOptions::Destination::BesideBook : ConversionOptions::Destination::Folder;
    options.outputFolder = absoluteOutputFolder;
    // A dpi of zero or less adds nothing, leaving the converter's own resolution; 300 passes "-d"
    // "300".
    if (dpi > 0)
        options.secondConverterOptions = {QStringLiteral("-d"), QString::number(dpi)};
    options.stallLimit = std::chrono::minutes(stallMinutes);
    options.bookLimit = std::chrono::minutes(bookMinutes);
    return options;
}
