#pragma once
// The main camera's settings, cached by both composition roots.

namespace platform {
struct Camera;
}

namespace sv {

struct ScreenBounds {
    float _yMin = 0.0f;
    float _yMax = 0.0f;
    float _xMin = 0.0f;
    float _xMax = 0.0f;
};

struct ScreenUtils {
    static inline const platform::Camera* camera = nullptr;
    static inline float cameraAspect = 0.0f;
    static inline float cameraWidth = 0.0f;   // half the visible width in world units
    static inline float cameraHeight = 0.0f;  // half the visible height in world units
    static inline ScreenBounds screenBounds{};

    static void receiveCameraSettings();
};

}  // namespace sv
