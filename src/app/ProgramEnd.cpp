#include "ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

void EndProgramNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}
