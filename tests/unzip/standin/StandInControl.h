#pragma once

/* A stand-in for the unzip engine library: it records what each call received
   and makes the callbacks a test scripts. Tests reach these functions through
   the same library the bridge loads. */

#include "unzip/EngineInterface.h"

#ifdef __cplusplus
extern "C" {
#endif

enum StandInActionKind {
    StandInPrint = 1,
    StandInReplace,
    StandInPassword,
    StandInDirectoryEntry,
    StandInService,
};

typedef struct StandInAction {
    int32_t kind;
    const char *bytes;     /* Print, Service: the bytes; Replace, DirectoryEntry: the name */
    uint32_t count;        /* Print, Service: the byte count passed */
    uint32_t arguments[8]; /* DirectoryEntry: arguments 1 to 8 */
    char reserved;         /* DirectoryEntry: argument 9 */
    const char *method;    /* DirectoryEntry: argument 11 */
    uint32_t crc;          /* DirectoryEntry: argument 12 */
    char encryption;       /* DirectoryEntry: argument 13 */
    int32_t bufferSize;    /* Password: the size passed; the buffer itself holds 512 bytes */
    int32_t result;        /* filled: what the callback returned */
    char buffer[512];      /* filled: the password buffer afterwards */
} StandInAction;

typedef struct StandInScript {
    StandInAction *actions;
    int32_t count;
    int32_t status;          /* what the call returns */
    int32_t setMessageLevel; /* written into the options before returning, unless -1 */
} StandInScript;

typedef struct StandInRecord {
    int32_t calls;
    int32_t inclusionCount;
    int32_t exclusionCount;
    int32_t listsWellFormed; /* slot n holds an empty string, the later slots are null */
    UnzipOptions options;    /* as received, text pointers cleared */
    char archivePath[1024];
    char extractFolder[1024];
    int32_t soundIsNull;
    int32_t callbacksSet;    /* the other five are set */
    uint32_t valuesZero;     /* the five values after the callbacks were 0 */
} StandInRecord;

typedef void (*StandInScriptFunction)(const StandInScript *script);
typedef const StandInRecord *(*StandInRecordFunction)(void);
/* A name the last call received: list 0 inclusion, 1 exclusion; null beyond the count. */
typedef const char *(*StandInNameFunction)(int32_t list, int32_t slot);

#ifdef __cplusplus
}
#endif
