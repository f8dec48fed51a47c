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

    // An integer read with what was wrong with it: value is what GetIntOpt
    // gives; problem is empty when the key is absent or holds a plain whole
    // number within int, and otherwise says what it holds ("holds 3.5, not a
    // whole number"), for a caller that must not use odd data silently.
    struct IntReading {
        std::optional<int> value;
        std::string problem;
    };
    virtual IntReading ReadInt(std::string_view key) const {
        if (auto text = GetText(key)) return {std::nullopt, "holds the text \"" + *text + "\", not a number"};
        return {GetIntOpt(key), ""};
    }
    // The store as named in messages (its file).
    virtual std::string Name() const { return "the settings store"; }
};

}  // namespace platform
