#include "app/art_warmer.hpp"

#include <memory>
#include <vector>

#include "app/screen_table.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "ui/game/game_over_view.hpp"
#include "ui/menu/select_lifelines_view.hpp"

namespace sv::app {
namespace {

ArtWarmer& BuildWarmer(platform::World& world, const char* name) {
    platform::SceneObject& object = world.CreateObject(name);
    object.AddComponent<platform::Canvas>();
    return object.AddComponent<ArtWarmer>();
}

// Whether any of the scene's views of class T (one for each orientation's holder) shows.
template <typename T>
std::function<bool()> AnyShows(platform::World& world) {
    auto views = std::make_shared<std::optional<std::vector<platform::WeakRef<T>>>>();
    return [&world, views] {
        if (!*views) {  // built with the scene: looked for once, on the first frame
            std::vector<T*> found;
            world.SceneRoot().GetComponentsInChildren(found, true);
            views->emplace(found.begin(), found.end());
        }
        for (const auto& ref : **views) {
            if (T* view = ref.Get(); view && view->Object().ActiveInHierarchy()) return true;
        }
        return false;
    };
}

}  // namespace

void ArtWarmer::Draw(const platform::UiDrawContext& context) {
    if (_framesDrawn < framesFirst) {
        ++_framesDrawn;
        return;
    }
    if (!wanted || !rehearse || !wanted()) return;
    platform::Renderer& renderer = context.renderer;
    const platform::Rect viewport = renderer.Viewport();
    const void* layout = &CurrentLayout();
    if (!_art || !(_artViewport == viewport) || _artPixelsPerPoint != renderer.PixelsPerPoint() || _artLayout != layout) {
        _art = rehearse(renderer);
        _artViewport = viewport;
        _artPixelsPerPoint = renderer.PixelsPerPoint();
        _artLayout = layout;
    }
    for (const auto* list : {&_art->drawn, &_art->foreseen}) {
        for (const platform::SpriteRequest& r : *list)
            renderer.Foresee(r.sprite, {static_cast<float>(r.width), static_cast<float>(r.height)});
    }
}

ArtWarmer& BuildGameArtWarmer(platform::World& world) {
    ArtWarmer& warmer = BuildWarmer(world, "GameArtWarmer");
    warmer.wanted = AnyShows<SelectLifelinesView>(world);
    warmer.rehearse = [](platform::Renderer& r) { return RehearseGameFirstFrameForAnyLifelines(r); };
    return warmer;
}

ArtWarmer& BuildGameOverArtWarmer(platform::World& world) {
    ArtWarmer& warmer = BuildWarmer(world, "GameOverArtWarmer");
    const std::function<bool()> shows = AnyShows<GameOverView>(world);
    warmer.wanted = [shows] { return !shows(); };  // once it shows, it draws its art itself
    warmer.rehearse = [](platform::Renderer& r) { return RehearseGameOverView(r); };
    warmer.framesFirst = 2;  // the game's first frame and the question's coming in
    return warmer;
}

}  // namespace sv::app
