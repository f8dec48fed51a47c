#pragma once
// Checks on downloaded bytes before anything decodes them: is it a PNG or a
// JPEG by its signature, and how large does its header say it is.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct PictureHeader {
    enum class Kind { Png, Jpeg } kind;
    int width = 0;
    int height = 0;
};

class PictureCheck {
public:
    // Nothing when the bytes are neither a PNG nor a JPEG whose size can be read.
    static std::optional<PictureHeader> Read(const std::uint8_t* data, std::size_t size);
};

}  // namespace platform
