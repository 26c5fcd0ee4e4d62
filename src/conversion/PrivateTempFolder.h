#pragma once

#include <QString>

// The user's own folder inside the temporary base (TEMP, or the system's temporary
// path): base + "/quorvane-" + the numeric user id. The base may be shared by all
// users, so another user could plant an archive or a symbolic link under a fixed
// name there; the folder is therefore created private and checked before each use.
class PrivateTempFolder
{
public:
    // The folder's path; touches nothing on disk.
    static QString path();

    // Creates the folder with mode 0700 when it is missing, then checks that it is
    // a real folder (not a symbolic link), owned by the current user, with no access
    // for group or others. Returns its path; a Failure naming the path and what is
    // wrong when the folder is missing and cannot be made, or is not safe to use.
    static QString ensure();

    // Paths inside the folder. Each call runs ensure() first, so nothing is ever
    // read or written through a folder that failed the check.
    static QString archiveCopyPath();   // folder + "/calibre.zip"
    static QString runtimeFolderPath(); // folder + "/calibre"
};
