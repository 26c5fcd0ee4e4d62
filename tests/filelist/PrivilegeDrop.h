#pragma once

#include <unistd.h>

// Tests of permission handling mean nothing as root, who may read every folder.
// Running as root, the test process becomes the unprivileged "nobody" account for
// good (real and effective identity, as access() checks the real one); where that
// is impossible, the cases that need it skip themselves
// (TestTree::permissionsAreEnforced()).
inline void DropRootForPermissionTests()
{
    constexpr uid_t Nobody = 65534;
    if (::geteuid() != 0)
        return;
    if (::setregid(Nobody, Nobody) != 0)
        return;
    if (::setreuid(Nobody, Nobody) != 0)
        (void)::setregid(0, 0);
}
