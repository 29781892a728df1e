#include "journeys/ReceivedBytes.h"

#include <dlfcn.h>
#include <sys/socket.h>

std::atomic<long long> receivedBytes = 0;

// Stands in front of the C library's, which it calls.
extern "C" ssize_t recv(int socket, void *buffer, size_t length, int flags)
{
    using Receive = ssize_t (*)(int, void *, size_t, int);
    static const auto next = reinterpret_cast<Receive>(dlsym(RTLD_NEXT, "recv"));
    const ssize_t received = next(socket, buffer, length, flags);
    if (received > 0 && (flags & MSG_PEEK) == 0) receivedBytes += received;
    return received;
}
