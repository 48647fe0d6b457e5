// What the process holds. Wine's own counters answer 0, so these go through the heaps and the handle tables.
#pragma once

#include <cstddef>

/// In use, in all heaps.
std::ptrdiff_t CountHeapBytes();
int CountHandles();
int CountGdiObjects();
