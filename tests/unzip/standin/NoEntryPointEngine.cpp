// An engine library without its main entry point.

#include "unzip/EngineInterface.h"

#include <cstring>

extern "C" __attribute__((visibility("default"))) void UzpVersion2(EngineVersion *version)
{
    std::memset(version->VersionBlock4, 0, 4);
}
