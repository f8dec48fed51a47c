#pragma once
// The persistent key-value store of integers and texts. Every write is kept at
// once; nothing deletes keys.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    // A key holding a text reads as the default when asked for an integer, and
    // the other way round.
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::optional<std::string> GetText(std::string_view key) const = 0;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const {
        auto v = GetText(key);
        return v ? *v : std::string(defaultValue);
    }
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // The stored integer, or nothing when the key is absent or holds a text.
    virtual std::optional<int> GetIntOpt(std::string_view key) const = 0;
};

}  // namespace platform
