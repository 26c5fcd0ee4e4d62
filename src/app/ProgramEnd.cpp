/*
 * Flushes all C output streams, then exits at once with status zero.
 */
#include "app/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

void endProgramNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}
