#include "support/MemoryGauge.h"

#include "support/Files.h"

#include <atomic>
#include <cstddef>

#ifdef MEMORY_GAUGE_COUNTS_LIVE_HEAP

// The sanitizer's allocator answers these; GCC ships no header that declares them.
extern "C" {
size_t __sanitizer_get_current_allocated_bytes();
size_t __sanitizer_get_allocated_size(const volatile void *block);
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void *, size_t),
                                              void (*onFree)(const volatile void *));
}

namespace {

// Live bytes counted from wherever they stood when the hooks went in, and the most of them since the last restart.
// The hooks run on every thread at every allocation, so they only add and compare.
std::atomic<qint64> live{0};
std::atomic<qint64> highest{0};

void onMalloc(const volatile void *, size_t size)
{
    const qint64 now = live.fetch_add(qint64(size), std::memory_order_relaxed) + qint64(size);
    qint64 seen = highest.load(std::memory_order_relaxed);
    while (now > seen && !highest.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

// Called before the block is let go, while the allocator still knows its size.
void onFree(const volatile void *block)
{
    live.fetch_sub(qint64(__sanitizer_get_allocated_size(block)), std::memory_order_relaxed);
}

// At start-up, so that the peak covers the whole process until it is restarted.
const bool hooked = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;

} // namespace

qint64 MemoryGauge::held()
{
    return qint64(__sanitizer_get_current_allocated_bytes());
}

qint64 MemoryGauge::peak()
{
    if (!hooked) qFatal("The sanitizer took no allocation hooks");
    return held() + highest.load(std::memory_order_relaxed) - live.load(std::memory_order_relaxed);
}

void MemoryGauge::restartPeak()
{
    highest.store(live.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

#else

namespace {

/// A figure of /proc/self/status, such as "VmHWM", in bytes.
qint64 statusFigure(const QByteArray &name)
{
    for (const QByteArray &line : readFile("/proc/self/status").split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong() << 10;
    return -1;
}

} // namespace

qint64 MemoryGauge::held()
{
    return statusFigure("VmRSS");
}

qint64 MemoryGauge::peak()
{
    return statusFigure("VmHWM");
}

void MemoryGauge::restartPeak()
{
    // Sets the kernel's high-water mark to the resident size.
    writeFile("/proc/self/clear_refs", "5");
}

#endif
