#pragma once
// The screen the game reads (shape and size), its orientation, and the main
// camera used to convert screen points into world units.

#include <functional>

#include "platform/geometry/vec2.hpp"

namespace platform {

enum class ScreenOrientation { Portrait, LandscapeLeft };

class Screen {
public:
    Screen(int width, int height) : _width(width), _height(height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }

    ScreenOrientation Orientation() const { return _orientation; }
    void SetOrientation(ScreenOrientation orientation) {
        _orientation = orientation;
        _orientationChosen = true;
    }

    // At the start of a scene: a portrait orientation on a wide screen (or
    // the reverse) turns the screen to 9:16 or 16:9, keeping its long side.
    void ApplyOrientation();
    // The window backend resizes the real window when the shape changes.
    std::function<void(int width, int height)> onResize;

private:
    int _width;
    int _height;
    ScreenOrientation _orientation = ScreenOrientation::Portrait;
    bool _orientationChosen = false;  // until the game picks one, the screen keeps its shape
};

// An orthographic main camera centred on the world origin.
struct Camera {
    float orthographicSize = 5.0f;  // half the visible height in world units
    float aspect = 9.0f / 16.0f;    // width over height

    // Screen pixels (origin top-left) to world units (origin centre, y up).
    Vec2 ScreenToWorld(Vec2 screenPoint, int screenWidth, int screenHeight) const;
    Vec2 WorldToScreen(Vec2 worldPoint, int screenWidth, int screenHeight) const;
};

}  // namespace platform
