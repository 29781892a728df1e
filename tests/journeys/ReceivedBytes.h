#pragma once

#include <atomic>

/// What this process has taken from sockets through `recv`, which the kernel's count of bytes read leaves out: the
/// game's HTTP library reads through it.
extern std::atomic<long long> receivedBytes;
