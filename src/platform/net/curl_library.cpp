#include "platform/net/curl_library.hpp"

#include <SDL.h>

#include <mutex>

namespace platform {
namespace {

template <typename Fn>
void Resolve(void* object, const char* name, Fn& into, std::string& missing) {
    into = reinterpret_cast<Fn>(SDL_LoadFunction(object, name));
    if (!into && missing.empty()) missing = name;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load(std::string& error) {
    static std::once_flag once;
    static CurlLibrary library;
    static const CurlLibrary* loaded = nullptr;
    static std::string why;
    std::call_once(once, [] {
        // The library of this major version (the build's own soname).
        void* object = SDL_LoadObject("libcurl.so.4");
        if (!object) {
            why = std::string("cannot load libcurl: ") + SDL_GetError();
            return;
        }
        std::string missing;
        Resolve(object, "curl_global_init", library.global_init, missing);
        Resolve(object, "curl_easy_init", library.easy_init, missing);
        Resolve(object, "curl_easy_setopt", library.easy_setopt, missing);
        Resolve(object, "curl_easy_perform", library.easy_perform, missing);
        Resolve(object, "curl_easy_getinfo", library.easy_getinfo, missing);
        Resolve(object, "curl_easy_cleanup", library.easy_cleanup, missing);
        Resolve(object, "curl_easy_strerror", library.easy_strerror, missing);
        if (!missing.empty()) {
            why = "the libcurl found has no " + missing;
            SDL_UnloadObject(object);
            return;
        }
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
