#include <cstdio>
#include <cstdlib>

#include "fuzz_targets.hpp"
#include "platform/log/log.hpp"

namespace sv::fuzz {

void SilenceLog() {
    static const bool silenced = [] {
        platform::log::SetSink([](platform::log::Level, std::string_view) {});
        return true;
    }();
    (void)silenced;
}

void Broken(const char* what) {
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::abort();
}

}  // namespace sv::fuzz
