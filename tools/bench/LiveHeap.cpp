/*
 * Puts its own functions in place of the allocator's entry points, passes the requests on to
 * glibc's `__libc_` functions and keeps one running total. A block's usable size is added when it
 * is handed out and subtracted when it is given back, so `LiveHeap::bytes` only has to load an
 * atomic.
 */
#include "bench/LiveHeap.h"

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define LEXORIN_COUNTS_HEAP

#include "platform/memory/GlibcAllocator.h"

#include <atomic>
#include <cerrno>

#include <malloc.h>
#include <unistd.h>

namespace {

// Constant-initialised, so counting is on before the first constructor runs.
constinit std::atomic<size_t> held{0};

void *counted(void *block)
{
    // The usable size can be asked again in `free`, so no record per block is needed. Relaxed
    // order is enough for a sum that guards no other data.
    if (block) held.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
    return block;
}

void *alignedBlock(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}

} // namespace

extern "C" {

void *malloc(size_t size)
{
    return counted(__libc_malloc(size));
}

void *calloc(size_t count, size_t size)
{
    return counted(__libc_calloc(count, size));
}

void free(void *block)
{
    // The size has to be asked while the block is still ours.
    if (block) held.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    __libc_free(block);
}

void *realloc(void *block, size_t size)
{
    // Read first, since the old block may be gone after the call. The difference below is
    // unsigned: a shrink from 104 to 40 bytes wraps round and takes 64 off the total.
    const size_t before = block ? malloc_usable_size(block) : 0;
    void *moved = __libc_realloc(block, size);
    // A failed move keeps the old block; a move to no bytes at all frees it.
    if (moved)
        held.fetch_add(malloc_usable_size(moved) - before, std::memory_order_relaxed);
    else if (size == 0)
        held.fetch_sub(before, std::memory_order_relaxed);
    return moved;
}

void *reallocarray(void *block, size_t count, size_t size)
{
    size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, bytes);
}

void *memalign(size_t alignment, size_t size)
{
    return alignedBlock(alignment, size);
}

void *aligned_alloc(size_t alignment, size_t size)
{
    return alignedBlock(alignment, size);
}

int posix_memalign(void **block, size_t alignment, size_t size)
{
    if (alignment % sizeof(void *) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void *taken = alignedBlock(alignment, size);
    if (!taken) return ENOMEM;
    *block = taken;
    return 0;
}

void *valloc(size_t size)
{
    return alignedBlock(size_t(sysconf(_SC_PAGESIZE)), size);
}

void *pvalloc(size_t size)
{
    const auto page = size_t(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: with pages of 4096 bytes, 5000 becomes 8192.
    return alignedBlock(page, (size + page - 1) / page * page);
}

} // extern "C"

#endif

std::optional<size_t> LiveHeap::bytes()
{
#ifdef LEXORIN_COUNTS_HEAP
    return held.load(std::memory_order_relaxed);
#else
    return std::nullopt;
#endif
}
