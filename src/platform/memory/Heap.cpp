#include "platform/memory/Heap.h"

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#endif

void Heap::configure()
{
#ifdef __GLIBC__
    // Left to itself, glibc gives each worker a heap of its own, and each comes to keep a sheet's worth of free memory.
    // The limit lies below the large sheets and above the pictures that are made anew for every frame.
    constexpr int OWN_MAPPING_FROM = 4 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_FROM);
    mallopt(M_TRIM_THRESHOLD, OWN_MAPPING_FROM);
#endif
}

void Heap::giveBackFreed()
{
#ifdef __GLIBC__
    // The sheets lie below the limit of their own mappings, so what they leave is inside the heap, where only a trim
    // reaches it.
    malloc_trim(0);
#endif
}

void Heap::prepareToFill([[maybe_unused]] void *block, [[maybe_unused]] size_t size)
{
#ifdef MADV_HUGEPAGE
    // Taking a sheet's memory from the system page by page can cost more than decoding it.
    constexpr size_t HUGE_PAGE = 2 << 20;
    if (std::align(HUGE_PAGE, HUGE_PAGE, block, size)) madvise(block, size - size % HUGE_PAGE, MADV_HUGEPAGE);
#endif
}
