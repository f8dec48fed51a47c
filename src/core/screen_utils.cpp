#include "core/screen_utils.hpp"

#include "platform/runtime/runtime.hpp"

namespace sv {

void ScreenUtils::receiveCameraSettings() {
    const platform::Camera& main = platform::Runtime::Current().MainCamera();
    camera = &main;
    cameraAspect = main.aspect;
    cameraWidth = main.orthographicSize * main.aspect;
    cameraHeight = main.orthographicSize;
    screenBounds = ScreenBounds{-cameraHeight, cameraHeight, -cameraWidth, cameraWidth};
}

}  // namespace sv
