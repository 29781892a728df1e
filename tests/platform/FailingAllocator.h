#pragma once

#include <cstddef>

/// The process's allocator, made to fail one allocation on the thread that asks for it: each of those that a routine
/// makes may be tried in turn. Not built where a sanitizer keeps the allocator for itself.
namespace FailingAllocator {

/// From here on, on this thread, `allowed` allocations succeed and the next one fails.
void failAfter(long allowed);
/// Stops failing; true where an allocation failed since `failAfter`.
bool disarm();

} // namespace FailingAllocator
