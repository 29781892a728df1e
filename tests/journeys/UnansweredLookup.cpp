/*
 * Makes lookups under one test domain block their thread for a fixed time and then fail with
 * `EAI_AGAIN`, and hands the others on.
 */
#include "journeys/UnansweredLookup.h"

#include <dlfcn.h>
#include <netdb.h>

#include <cstring>
#include <thread>

std::atomic<int> unansweredLookups = 0;

// Stands in front of the C library's, which it calls for every other name.
extern "C" int getaddrinfo(const char *node, const char *service, const addrinfo *hints, addrinfo **found)
{
    const size_t length = node ? std::strlen(node) : 0;
    const size_t domain = std::strlen(UNANSWERED_DOMAIN);
    // The strict comparison wants at least one character before the domain, and keeps the
    // subtraction from wrapping: `a.unanswered.test` has 17 characters against 16, so the
    // comparison starts at index 1.
    if (length > domain && std::strcmp(node + length - domain, UNANSWERED_DOMAIN) == 0) {
        // Counted before the sleep, so another thread can see that a lookup is under way.
        ++unansweredLookups;
        std::this_thread::sleep_for(UNANSWERED_FOR);
        return EAI_AGAIN;
    }
    using Lookup = int (*)(const char *, const char *, const addrinfo *, addrinfo **);
    static const auto next = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next(node, service, hints, found);
}
