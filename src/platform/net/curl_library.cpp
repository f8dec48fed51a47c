#include "platform/net/curl_library.hpp"

#include <mutex>

#include "platform/runtime/library_functions.hpp"

namespace platform {

const CurlLibrary* CurlLibrary::Load(std::string& error) {
    static std::once_flag once;
    static CurlLibrary library;
    static const CurlLibrary* loaded = nullptr;
    static std::string why;
    std::call_once(once, [] {
        // The library of this major version (the build's own soname).
        LibraryFunctions object("libcurl.so.4", "libcurl");
        object.Take("curl_global_init", library.global_init);
        object.Take("curl_easy_init", library.easy_init);
        object.Take("curl_easy_setopt", library.easy_setopt);
        object.Take("curl_easy_perform", library.easy_perform);
        object.Take("curl_easy_getinfo", library.easy_getinfo);
        object.Take("curl_easy_cleanup", library.easy_cleanup);
        object.Take("curl_easy_strerror", library.easy_strerror);
        why = object.Finish();
        if (!why.empty()) return;
        if (library.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            why = "libcurl could not set itself up";
            return;
        }
        loaded = &library;
    });
    if (!loaded) error = why;
    return loaded;
}

}  // namespace platform
