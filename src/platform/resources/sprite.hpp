#pragma once
// A handle to an image: the sprite's name is its path under data/art without
// the extension ("friends/professor"). Cheap to copy; empty means no image.

#include <string>

namespace platform {

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    bool Empty() const { return _name.empty(); }
    explicit operator bool() const { return !Empty(); }
    bool operator==(const Sprite&) const = default;

private:
    std::string _name;
};

}  // namespace platform
