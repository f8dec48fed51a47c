#include "ui/menu/tutorial_switch.hpp"

#include "core/rv_logger.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/screen.hpp"
#include "platform/scene/scene_object.hpp"

namespace sv {

void TutorialSwitch::Awake() {
    const platform::Screen& screen = platform::Runtime::Current().GetScreen();
    Choose(screen.Width(), screen.Height());
}

void TutorialSwitch::Choose(int width, int height) {
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f;
    RvLogger::Log(TypeName(), width, "x", height, " Ratio: ", aspect);
    RvLogger::Log(TypeName(), "9:16 ", 9.0f / 16.0f);
    if (aspect < kByWidthAspect) return;
    if (platform::SceneObject* byWidth = _tutorialByWidth.Get()) {
        byWidth->SetActive(true);
        // The two layouts hold the same words: one shows at a time.
        if (platform::SceneObject* byHeight = _tutorialByHeight.Get()) byHeight->SetActive(false);
    }
}

}  // namespace sv
