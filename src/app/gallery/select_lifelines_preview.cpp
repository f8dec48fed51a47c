#include "app/gallery/select_lifelines_preview.hpp"

#include <string>

#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/routine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/menu/select_lifelines_view.hpp"

namespace sv::gallery {

namespace {

// Shows the selection once the scene's views have set themselves up.
class OpenSelectLifelines : public platform::Named<OpenSelectLifelines, platform::Component> {
protected:
    void Start() override { StartRoutine(Open()); }

private:
    static platform::Routine Open() {
        co_await platform::NextFrame();
        ViewsManager::Show<SelectLifelinesView>(false);
    }
};

}  // namespace

void RegisterSelectLifelinesPreview(platform::Runtime& runtime) {
    platform::SceneManager& scenes = runtime.Scenes();
    scenes.RegisterScene(kSelectLifelinesPreviewScene, [&scenes](platform::World& world) {
        // The menu scene as the game builds it, looked up when the preview loads.
        if (auto menu = scenes.BuilderOf(StringConstants::MENU_SCENE_NAME)) menu(world);
        world.CreateObject("OpenSelectLifelines").AddComponent<OpenSelectLifelines>();
    });
}

}  // namespace sv::gallery
