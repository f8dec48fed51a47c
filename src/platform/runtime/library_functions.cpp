#include "platform/runtime/library_functions.hpp"

#include <SDL.h>

#include <utility>

namespace platform {

LibraryFunctions::LibraryFunctions(const char* soname, std::string what) : _what(std::move(what)) {
    _object = SDL_LoadObject(soname);
    if (!_object) _error = "cannot load " + _what + ": " + SDL_GetError();
}

LibraryFunctions::~LibraryFunctions() = default;  // a library in use stays open

void* LibraryFunctions::Find(const char* name) {
    if (!_object) return nullptr;
    void* function = SDL_LoadFunction(_object, name);
    if (!function && _missing.empty()) _missing = name;
    return function;
}

std::string LibraryFunctions::Finish() {
    if (!_error.empty()) return _error;
    if (_missing.empty()) return {};
    SDL_UnloadObject(_object);
    _object = nullptr;
    return "the " + _what + " found has no " + _missing;
}

}  // namespace platform
