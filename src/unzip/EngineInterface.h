#pragma once

/* The binary interface between the bridge and the unzip engine library: the
   records and callbacks handed to the engine, in the platform's native pointer
   width. Both sides include this one header, so they cannot drift apart. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(QUORVANE_UNZIP_ENGINE_BUILD)
#define UNZIP_ENGINE_API __attribute__((visibility("default")))
#else
#define UNZIP_ENGINE_API
#endif

/* Name lists have this many slots; a list of n names ends with an empty string
   in slot n, so at most 1023 names fit. */
#define UNZIP_NAME_SLOTS 1024
#define UNZIP_MAX_NAMES (UNZIP_NAME_SLOTS - 1)

/* Run options. Booleans are 0 or 1. */
typedef struct UnzipOptions {
    int32_t ExtractOnlyNewer;       /* replace an existing file only by a newer entry */
    int32_t SpaceToUnderScore;      /* blanks in written names become "_" */
    int32_t PromptToOverwrite;      /* ask through the replace callback */
    int32_t MessageLevel;           /* 0: problems only; 1 and above: every entry too */
    int32_t Reserved1;
    int32_t TestZip;                /* check every entry, write nothing */
    int32_t ListOnly;               /* report entries through the directory-entry callback */
    int32_t Reserved2;
    int32_t Reserved3;
    int32_t UseFolderNames;         /* keep the archive's folders below ExtractFolder */
    int32_t OverwriteExisting;      /* replace existing files without asking */
    int32_t ConvertCRToCRLF;        /* text entries get CR LF line ends */
    int32_t Reserved4;
    int32_t CaseSensitiveFileNames; /* name lists match case-sensitively */
    int32_t Reserved5;
    char *ArchivePath;              /* NUL-terminated UTF-8 */
    char *ExtractFolder;            /* NUL-terminated UTF-8; empty: the current folder */
} UnzipOptions;

typedef struct NameList {
    char *Names[UNZIP_NAME_SLOTS];
} NameList;

/* Message text: count bytes, not NUL-terminated. Returns 0. */
typedef int32_t (*UnzipPrintCallback)(const char *bytes, uint32_t count);
typedef int32_t (*UnzipSoundCallback)(void);
/* The file about to be replaced; returns one of the UNZIP_REPLACE_ codes. */
typedef int32_t (*UnzipReplaceCallback)(char *fileName);
/* Writes the password into the zero-filled buffer; 0 when one was written, 1 when none. */
typedef int32_t (*UnzipPasswordCallback)(char *buffer, int32_t size, const char *prompt, const char *archiveName);
/* One archive entry. The encryption byte has bit 0x40 set for an encrypted entry. */
typedef void (*UnzipDirectoryEntryCallback)(uint32_t packedSize, uint32_t size, uint32_t ratio,
                                            uint32_t month, uint32_t day, uint32_t year,
                                            uint32_t hour, uint32_t minute, char reserved,
                                            const char *name, const char *method, uint32_t crc,
                                            char encryption);
/* Made before each entry is handled: the path text, count bytes. 1 stops the run. */
typedef int32_t (*UnzipServiceCallback)(const char *path, uint32_t count);

typedef struct UnzipCallbacks {
    UnzipPrintCallback Print;
    UnzipSoundCallback Sound;
    UnzipReplaceCallback Replace;
    UnzipPasswordCallback Password;
    UnzipDirectoryEntryCallback DirectoryEntry;
    UnzipServiceCallback Service;
    /* Filled by the engine (sizes up to 2^31 - 1; the factor as the entry ratio); callers need not read them. */
    uint32_t TotalPackedSize;
    uint32_t TotalSize;
    uint32_t CompressionFactor;
    uint32_t EntryCount;
    uint32_t CommentLength;
} UnzipCallbacks;

typedef struct EngineVersion {
    uint32_t StructLength; /* 64 on entry */
    uint32_t Flag;
    char BetaLevel[10];
    char Date[20];
    char LibraryVersion[10];
    uint8_t VersionBlock1[4];
    uint8_t VersionBlock2[4];
    uint8_t VersionBlock3[4];
    uint8_t VersionBlock4[4]; /* major, minor, revision, 0 */
} EngineVersion;

/* Answers of the replace callback. */
#define UNZIP_REPLACE_NO 100   /* keep the existing file */
#define UNZIP_REPLACE_YES 102  /* replace it */
#define UNZIP_REPLACE_ALL 103  /* replace it and every later one without asking */
#define UNZIP_REPLACE_NONE 104 /* keep it and every later one without asking */

/* Run statuses: 0 when everything asked for succeeded. A run ends with the
   highest status it met. */
#define UNZIP_OK 0
#define UNZIP_WARNING 1        /* entries skipped or refused */
#define UNZIP_ERROR 2          /* entries whose data is damaged or could not be written */
#define UNZIP_BAD_ARCHIVE 3    /* the archive's structure is damaged or unsafe */
#define UNZIP_NO_MEMORY 5
#define UNZIP_NO_ARCHIVE 9     /* missing, unreadable or not a ZIP archive */
#define UNZIP_BAD_PARAMETER 10
#define UNZIP_NO_MATCH 11      /* a listed name matched no entry */
#define UNZIP_DISK_FULL 50
#define UNZIP_CANCELLED 80     /* stopped through the service callback */
#define UNZIP_BAD_PASSWORD 82  /* encrypted entries skipped for want of the right password */

UNZIP_ENGINE_API int32_t Wiz_SingleEntryUnzip(int32_t inclusionCount, NameList *inclusion,
                                              int32_t exclusionCount, NameList *exclusion,
                                              UnzipOptions *options, UnzipCallbacks *callbacks);
UNZIP_ENGINE_API void UzpVersion2(EngineVersion *version);

typedef int32_t (*WizSingleEntryUnzipFunction)(int32_t, NameList *, int32_t, NameList *,
                                               UnzipOptions *, UnzipCallbacks *);
typedef void (*UzpVersion2Function)(EngineVersion *);

#ifdef __cplusplus
}
#endif
