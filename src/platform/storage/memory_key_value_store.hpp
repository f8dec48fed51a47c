#pragma once
// The key-value store in memory (tests).

#include <map>
#include <variant>

#include "platform/storage/key_value_store.hpp"

namespace platform {

class MemoryKeyValueStore final : public KeyValueStore {
public:
    bool HasKey(std::string_view key) const override { return _values.find(key) != _values.end(); }
    int GetInt(std::string_view key, int defaultValue = 0) const override {
        auto v = GetIntOpt(key);
        return v ? *v : defaultValue;
    }
    std::optional<int> GetIntOpt(std::string_view key) const override {
        auto it = _values.find(key);
        if (it == _values.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
        return std::get<int>(it->second);
    }
    void SetInt(std::string_view key, int value) override { _values.insert_or_assign(std::string(key), value); }
    std::optional<std::string> GetText(std::string_view key) const override {
        auto it = _values.find(key);
        if (it == _values.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
        return std::get<std::string>(it->second);
    }
    void SetString(std::string_view key, std::string_view value) override {
        _values.insert_or_assign(std::string(key), std::string(value));
    }

private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> _values;
};

}  // namespace platform
