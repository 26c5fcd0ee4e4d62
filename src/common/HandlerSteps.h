#pragma once

// The numbered steps of the command handlers. An error report quotes a failed
// step's number after "at line", and support reads those numbers against these
// tables, so a number never changes when the code behind it does. Code names a
// step; the number appears only in the report.
namespace HandlerSteps {

// Start Converting, in the window and in quorvane-convert.
enum class StartConverting {
    CheckListNotEmpty = 104,
    CheckDestination = 106,
    // The runtime: open the archive, write its copy when absent, make the run's
    // folder, unpack the copy with a new unzip object, delete the copy.
    OpenRuntimeArchive = 114,
    WriteArchiveCopy = 116,
    MakeRunFolder = 118,
    CreateUnzip = 120,
    SetUnzipArchive = 122,
    SetUnzipFolderNames = 124,
    SetUnzipTarget = 126,
    UnpackRuntime = 128,
    RemoveArchiveCopy = 130,
    ReleaseUnzip = 132,
    // Each book: its paths and checks, its two converters, its intermediate PDF.
    PlanBookInFolder = 150,
    PlanBookBesideSource = 156,
    StartFirstConverter = 164,
    StartSecondConverter = 174,
    RemovePdf = 176,
    // The end of the run.
    RemoveRuntime = 180,
};

} // namespace HandlerSteps
