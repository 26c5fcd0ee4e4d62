#pragma once

// The numbered steps of the command handlers. An error report quotes a failed
// step's number after "at line", and support reads those numbers against these
// tables, so a number never changes when the code behind it does. Code names a
// step; the number appears only in the report.
namespace HandlerSteps {

// A table lists the steps its handler runs through the trap. A step whose work
// cannot fail runs outside the trap, and its number goes unused.

// The window's start-up sequence.
enum class StartUp {
    ApplySkin = 100,
    LoadHandPointer = 104,
    // Asks the store whether the samples are recorded, and records them if not.
    RecordSampleSnapshot = 108,
    // Caption, icon and the message boxes' title; only the icon can fail.
    SetCaptionAndIcon = 130,
    // The output folder text and the two options, each read from the store.
    RestoreFolderText = 136,
    RestoreToFolderOption = 138,
    RestoreBesideBookOption = 140,
};

// Add EPUB File(s). Appending the chosen files cannot fail.
enum class AddFiles {
    ChooseFiles = 100,
};

// Add All EPUB File(s) In Folder.
enum class AddFolder {
    AskExtension = 100,
    StoreExtension = 104,
    ChooseFolder = 106,
    StoreLastFolder = 110,
    // The folder scan: the folder and every folder below it, then each one's files.
    // quorvane-convert reports its own folder scans under these numbers too, where
    // they are also Start Converting's first runtime steps: the description tells.
    CollectFolders = 114,
    AddFolderFiles = 116,
};

// Clear List has no table: neither its busy test nor the clearing can fail.

// Load Sample/Example Files: the whole command is one step.
enum class LoadSamples {
    LoadSampleFiles = 100,
};

// "..." beside the output folder.
enum class ChooseOutputFolder {
    // Reads the last folder and opens the picker there; each is trapped apart, so a
    // store that cannot be read still lets the user choose.
    ChooseFolder = 100,
    StoreLastFolder = 104,
};

// Files and folders dropped on the list. Telling a folder from a file and
// appending a file cannot fail; a dropped folder is scanned.
enum class DropOnList {
    CheckFolderReadable = 104,
    CollectFolders = 106,
    AddFolderFiles = 108,
};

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
