#include "platform/FailingAllocator.h"

#include "platform/memory/GlibcAllocator.h"

namespace {

/// The allocations left before one fails, or -1 while none is to fail.
thread_local long left = -1;
thread_local bool failed = false;

bool failsNow()
{
    if (left < 0) return false;
    if (left-- > 0) return false;
    failed = true;
    return true;
}

} // namespace

void FailingAllocator::failAfter(long allowed)
{
    failed = false;
    left = allowed;
}

bool FailingAllocator::disarm()
{
    left = -1;
    return failed;
}

// These stand in for the C library's, for every library of the process.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" void *malloc(size_t size)
{
    return failsNow() ? nullptr : __libc_malloc(size);
}

extern "C" void *calloc(size_t count, size_t size)
{
    return failsNow() ? nullptr : __libc_calloc(count, size);
}

extern "C" void *realloc(void *block, size_t size)
{
    return failsNow() ? nullptr : __libc_realloc(block, size);
}

extern "C" void *memalign(size_t alignment, size_t size)
{
    return failsNow() ? nullptr : __libc_memalign(alignment, size);
}

extern "C" void *aligned_alloc(size_t alignment, size_t size)
{
    return memalign(alignment, size);
}

extern "C" int posix_memalign(void **block, size_t alignment, size_t size)
{
    *block = memalign(alignment, size);
    return *block ? 0 : 12; // ENOMEM
}

extern "C" void free(void *block)
{
    __libc_free(block);
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
