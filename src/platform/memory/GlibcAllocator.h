#pragma once

#include <cstddef>

// glibc's allocator under the names that it also gives it, for a program that puts its own `malloc` and kin in front of
// it: such functions, defined in the program, are the ones that every library calls, glibc included.
extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *block, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *block);
}
