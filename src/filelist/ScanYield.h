#pragma once

// The folder scan's yield points. Yielding at every one of them would cost more
// than the scan itself on a large tree, so a yield point lets the window's events
// through only when the last yield is more than a frame ago: the window keeps
// repainting and answering while the scan runs at full speed.
namespace ScanYield {

inline constexpr int IntervalMs = 25;

void yieldWhenDue();

} // namespace ScanYield
