#pragma once

#include <QtGlobal>

/// What this process holds of memory, in bytes.
///
/// Where the address sanitizer runs, it keeps each freed block back for a while to catch a late use of it, and gives
/// every block guards and a shadow. How much of that is resident at a moment hangs on how the threads happened to run,
/// and so on the load of the machine. There the gauge counts the live bytes that the game asked of the allocator,
/// which the sanitizer leaves as they are. Elsewhere it reads the kernel's resident size, which is what the game costs
/// the device, its heap's waste included.
#if defined(__SANITIZE_ADDRESS__)
#define MEMORY_GAUGE_COUNTS_LIVE_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MEMORY_GAUGE_COUNTS_LIVE_HEAP 1
#endif
#endif

namespace MemoryGauge {

#ifdef MEMORY_GAUGE_COUNTS_LIVE_HEAP
inline constexpr bool COUNTS_LIVE_HEAP = true;
#else
inline constexpr bool COUNTS_LIVE_HEAP = false;
#endif

/// Held now.
qint64 held();
/// The most held since the last `restartPeak()`, or since the process started.
qint64 peak();
/// From here on, `peak()` counts afresh from what is held now.
void restartPeak();

/// "live heap" or "resident", for what the figures count.
constexpr const char *counts()
{
    return COUNTS_LIVE_HEAP ? "live heap" : "resident";
}

} // namespace MemoryGauge
