/*
 * Takes its counts by probing: it walks the heaps block by block, and tries candidate handle
 * values one after another, counting those that Windows recognises.
 */
#include "tests/support/process_census_win32.h"

#include <array>
#include <cstdint>
#include <span>

#include <windows.h>

namespace {

constexpr std::uintptr_t kSlots = 0x10000;

} // namespace

std::ptrdiff_t CountHeapBytes()
{
    std::array<HANDLE, 64> heaps{};
    const DWORD heapCount = GetProcessHeaps(heaps.size(), heaps.data());
    std::ptrdiff_t bytes = 0;
    for (const HANDLE heap : std::span(heaps).first(heapCount)) {
        // Keeps other threads from changing the heap between two steps of the walk.
        HeapLock(heap);
        // A zeroed entry starts the walk at the first block; HeapWalk returns false after the
        // last.
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}

int CountHandles()
{
    // Handles are multiples of four, and the lowest free one is given out first.
    constexpr std::uintptr_t kStep = 4;
    constexpr std::uintptr_t kLast = 0x1000;
    int count = 0;
    DWORD flags = 0;
    // Tries 0x1000 / 4 = 1024 values.
    for (std::uintptr_t slot = kStep; slot <= kLast; slot += kStep)
        count += GetHandleInformation(reinterpret_cast<HANDLE>(slot), &flags) != 0;
    return count;
}

int CountGdiObjects()
{
    int count = 0;
    for (std::uintptr_t slot = 1; slot < kSlots; ++slot)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0;
    return count;
}
