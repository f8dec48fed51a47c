// libFuzzer's entry, bound to one target by SV_FUZZ_ENTRY at build time.

#include <cstddef>
#include <cstdint>

#include "targets/fuzz_targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return sv::fuzz::SV_FUZZ_ENTRY(data, size);
}
