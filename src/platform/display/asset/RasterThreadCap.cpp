// rlottie fills the shapes of a drawing on threads of its own, one for each processor that the standard library counts,
// and each thread keeps for good buffers as large as the largest shape that it has filled. With 15 of them, they held
// a megabyte more at the 100th quiz than at the 10th, and were still growing. Our clips' shapes are few and small, and
// two threads fill them as quickly. The standard library asks glibc for that count through this call, which a program
// that links the clips defines in glibc's place for the whole process; glibc and Qt count processors through calls of
// their own, which this leaves alone. Nothing of the game calls it, so the library's users ask the linker for it by
// name.
// Any header of the C library says which one it is.
#include <unistd.h>

#ifdef __GLIBC__
#include <sys/sysinfo.h>

#include <algorithm>

extern "C" int get_nprocs() noexcept
{
    constexpr long RASTER_THREADS = 2;
    return int(std::clamp(sysconf(_SC_NPROCESSORS_ONLN), 1L, RASTER_THREADS));
}
#endif
