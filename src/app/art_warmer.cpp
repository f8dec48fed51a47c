#include "app/art_warmer.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/screen_table.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "ui/game/game_over_view.hpp"
#include "ui/game/game_view.hpp"
#include "ui/menu/select_lifelines_view.hpp"

namespace sv::app {
namespace {

ArtWarmer& BuildWarmer(platform::World& world, const char* name) {
    platform::SceneObject& object = world.CreateObject(name);
    object.AddComponent<platform::Canvas>();
    return object.AddComponent<ArtWarmer>();
}

// The scene's views of class T (one for each orientation's holder), found
// on the first call: they are built with the scene.
template <typename T>
std::function<std::vector<T*>()> ViewsOf(platform::World& world) {
    auto views = std::make_shared<std::optional<std::vector<platform::WeakRef<T>>>>();
    return [&world, views] {
        if (!*views) {
            std::vector<T*> found;
            world.SceneRoot().GetComponentsInChildren(found, true);
            views->emplace(found.begin(), found.end());
        }
        std::vector<T*> shown;
        for (const auto& ref : **views) {
            if (T* view = ref.Get(); view && view->Object().ActiveInHierarchy()) shown.push_back(view);
        }
        return shown;
    };
}

}  // namespace

void ArtWarmer::Draw(const platform::UiDrawContext& context) {
    if (!wanted || !rehearse) return;
    const bool ahead = rehearseOnFrame && _framesDrawn++ >= *rehearseOnFrame;
    const bool want = wanted();
    if (!want && !ahead) return;
    platform::Renderer& renderer = context.renderer;
    const platform::Rect viewport = renderer.Viewport();
    const void* layout = &CurrentLayout();
    if (!_art || !(_artViewport == viewport) || _artPixelsPerPoint != renderer.PixelsPerPoint() || _artLayout != layout) {
        _art = rehearse(renderer);
        _artViewport = viewport;
        _artPixelsPerPoint = renderer.PixelsPerPoint();
        _artLayout = layout;
    }
    if (!want) return;
    for (const platform::SpriteRequest& r : *_art)
        renderer.Foresee(r.sprite, {static_cast<float>(r.width), static_cast<float>(r.height)});
}

ArtWarmer& BuildGameArtWarmer(platform::World& world) {
    ArtWarmer& warmer = BuildWarmer(world, "GameArtWarmer");
    warmer.wanted = [shown = ViewsOf<SelectLifelinesView>(world)] { return !shown().empty(); };
    warmer.rehearse = [](platform::Renderer& r) { return RehearseGameFirstFrameForAnyLifelines(r); };
    return warmer;
}

ArtWarmer& BuildGameOverArtWarmer(platform::World& world) {
    ArtWarmer& warmer = BuildWarmer(world, "GameOverArtWarmer");
    // Once it shows, it draws its art itself; before the game may end, its
    // art would only take memory (a game left for the menu never shows it).
    warmer.wanted = [over = ViewsOf<GameOverView>(world), games = ViewsOf<GameView>(world)] {
        if (!over().empty()) return false;
        const std::vector<GameView*> shown = games();
        return std::any_of(shown.begin(), shown.end(), [](const GameView* v) { return v->EndMayBeNear(); });
    };
    warmer.rehearse = [](platform::Renderer& r) { return RehearseGameOverView(r); };
    warmer.rehearseOnFrame = 2;  // after the game's first frame and the question's coming in
    return warmer;
}

}  // namespace sv::app
