#pragma once
// Booleans in the key-value store: true is written as 1, false as 0, and any
// non-zero value reads as true (so a stray -1 still means "on").

namespace sv {

class ConvertUtils {
public:
    ConvertUtils() = delete;

    static constexpr int boolToInt(bool val) { return val ? 1 : 0; }
    static constexpr bool intToBool(int val) { return val != 0; }
};

}  // namespace sv
