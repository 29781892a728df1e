#pragma once

#include <cstddef>
#include <optional>

/// The bytes of the blocks that this program has taken from the allocator and not yet given back. Unlike the resident
/// size, this leaves out what the allocator keeps for itself: the freed blocks that each thread keeps for its next
/// request, and the free pages between the blocks in use.
namespace LiveHeap {

/// Nullopt where the allocator's calls are not counted: away from glibc, and under a sanitizer, which has its own.
std::optional<size_t> bytes();

} // namespace LiveHeap
