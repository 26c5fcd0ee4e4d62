/*
 * Appends one entry to the packed buffer that forEach walks.
 */
#include "filelist/FolderListing.h"

void FolderListing::add(const char *name, DirectoryReader::Kind kind)
{
    m_packed.append(char(kind));
    m_packed.append(name);
    m_packed.append('\0');
}
