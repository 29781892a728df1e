#pragma once

#include <cstddef>

/// Hints to the system's allocator. They change speed and resident memory only, and do nothing where there are none.
namespace Heap {

/// Keeps what is freed on one thread usable on all, and gives freed sheets back to the system.
/// To be called before the first thread starts.
void configure();

/// Hands the system back the free memory between the blocks in use, as a let-go sheet leaves it.
void giveBackFreed();

/// For a fresh block that is about to be written from end to end.
void prepareToFill(void *block, size_t size);

} // namespace Heap
