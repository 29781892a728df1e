#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>
#include <type_traits>

namespace {

std::optional<CurlLibrary> opened()
{
    // Kept for the life of the process: its threads may outlive any one transfer. Loaded in the global scope, as if it
    // had been linked: loaded in a scope of its own, it took 1.4 times as long over a download of 200 MB from the same
    // calls to the kernel, for reasons we did not find.
    void *library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return std::nullopt;
    CurlLibrary calls;
    bool found = true;
    const auto take = [&](auto &call, const char *name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
        found = found && call != nullptr;
    };
    take(calls.global_init, "curl_global_init");
    take(calls.multi_init, "curl_multi_init");
    take(calls.multi_setopt, "curl_multi_setopt");
    take(calls.multi_add_handle, "curl_multi_add_handle");
    take(calls.multi_remove_handle, "curl_multi_remove_handle");
    take(calls.multi_socket_action, "curl_multi_socket_action");
    take(calls.multi_info_read, "curl_multi_info_read");
    take(calls.multi_cleanup, "curl_multi_cleanup");
    take(calls.easy_init, "curl_easy_init");
    take(calls.easy_setopt, "curl_easy_setopt");
    take(calls.easy_getinfo, "curl_easy_getinfo");
    take(calls.easy_header, "curl_easy_header");
    take(calls.easy_pause, "curl_easy_pause");
    take(calls.easy_cleanup, "curl_easy_cleanup");
    take(calls.slist_append, "curl_slist_append");
    take(calls.slist_free_all, "curl_slist_free_all");
    // Once for the process, before the first handle, on the loop's thread.
    if (!found || calls.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
    return calls;
}

} // namespace

const CurlLibrary *CurlLibrary::load()
{
    static const std::optional<CurlLibrary> library = opened();
    return library ? &*library : nullptr;
}

const CurlLibrary &curl()
{
    return *CurlLibrary::load();
}
