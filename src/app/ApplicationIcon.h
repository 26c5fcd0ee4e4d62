#pragma once

#include <QIcon>

// The program's own icon in its four sizes (16, 32, 48 and 256 pixels), built
// into the executable. A Failure when none of them can be read.
QIcon applicationIcon();
