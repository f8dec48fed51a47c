#pragma once
// Functions taken from a library opened by its soname when first needed
// rather than linked with the program. A library that opened and had every
// function taken stays open until the process ends.

#include <string>

namespace platform {

class LibraryFunctions {
public:
    // Opens the library; `what` names it in messages ("SDL_mixer").
    LibraryFunctions(const char* soname, std::string what);
    LibraryFunctions(const LibraryFunctions&) = delete;
    LibraryFunctions& operator=(const LibraryFunctions&) = delete;
    ~LibraryFunctions();

    // Fills `into` with the function called `name` (null when the library
    // did not open or has none).
    template <typename Fn>
    void Take(const char* name, Fn& into) {
        into = reinterpret_cast<Fn>(Find(name));
    }
    // Empty when the library opened and every function asked for was there;
    // otherwise why not, and the library is closed again.
    std::string Finish();

private:
    void* Find(const char* name);

    void* _object = nullptr;
    std::string _what;
    std::string _error;    // why it did not open
    std::string _missing;  // the first function it lacked
};

}  // namespace platform
