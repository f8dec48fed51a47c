#include "app/game_art_rehearsal.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "app/screen_table.hpp"
#include "platform/render/affine2d.hpp"
#include "platform/render/frame_signature.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/component_cast.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/scene/type_name.hpp"
#include "ui/game/game_over_view.hpp"
#include "ui/game/game_view.hpp"
#include "ui/game/lifeline_type.hpp"

namespace sv::app {
namespace {

using platform::Affine2D;
using platform::Rect;
using platform::SceneObject;
using platform::SpriteRequest;

Rect BoundsOf(const Affine2D& m, const Rect& r) {
    const platform::Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.x, r.yMax()}),
                                 m.Apply({r.xMax(), r.yMax()})};
    return Rect::Bounding(c);
}

// Draws a tree that is not in the scene as the UI system draws a canvas: the
// same placements, canvas groups, looks of the controls and masks; enabled
// rather than awake components, since nothing of a copy ever wakes.
void DrawDetached(SceneObject& o, const Affine2D& parentToPixels, const Rect& parentRect, float alpha,
                  const std::optional<Rect>& clip, float scale, platform::Renderer& out, bool isCanvas,
                  bool groupAlpha = true) {
    if (!o.ActiveSelf()) return;
    Rect rect;
    Affine2D toPixels = parentToPixels;
    if (isCanvas) {
        rect = parentRect;
    } else {
        const platform::RectPlacement p = platform::RectGeometry::Place(o.Transform(), parentRect);
        rect = p.rect;
        toPixels = parentToPixels * p.localToParent;
    }
    if (auto* g = platform::FirstComponentAs<platform::CanvasGroup>(o); groupAlpha && g && g->Enabled())
        alpha = g->ignoreParentGroups ? g->Alpha() : alpha * g->Alpha();
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    const Rect bounds = BoundsOf(toPixels, rect);
    for (const auto& c : o.Components()) {
        if (!c->Enabled()) continue;
        if (auto* s = platform::ComponentAs<platform::Selectable>(c.get())) s->ApplyLook();
    }
    if (alpha > 0.0f && !(clip && clip->Intersect(bounds).Empty())) {
        out.SetClip(clip);
        for (const auto& c : o.Components()) {
            if (!c->Enabled()) continue;
            if (auto* g = platform::ComponentAs<platform::Graphic>(c.get()))
                g->Draw(platform::UiDrawContext{out, toPixels, rect, alpha, scale});
        }
    }
    std::optional<Rect> childClip = clip;
    if (auto* mask = platform::FirstComponentAs<platform::RectMask>(o); mask && mask->Enabled())
        childClip = clip ? clip->Intersect(bounds) : bounds;
    for (std::size_t i = 0; i < o.ChildCount(); ++i)
        DrawDetached(*o.Child(i), toPixels, rect, alpha, childClip, scale, out, false, groupAlpha);
}

void Append(std::vector<SpriteRequest>& to, const std::vector<SpriteRequest>& from) {
    for (const SpriteRequest& r : from) {
        const bool known = std::any_of(to.begin(), to.end(), [&r](const SpriteRequest& k) {
            return k.width == r.width && k.height == r.height && k.sprite.Name() == r.sprite.Name();
        });
        if (!known) to.push_back(r);
    }
}

// A copy of the game scene's view of class T, shown, dressed, laid out on a
// canvas fitted to the stage and drawn into the recorder.
template <typename T>
RehearsedArt RehearseView(platform::Renderer& real, const std::function<void(T&)>& dress) {
    RehearsedArt art;
    const SceneTable& table = GameScreens();
    const auto row = std::find_if(table.views.begin(), table.views.end(),
                                  [](const ViewRow& r) { return r.type.type == platform::TypeIdOf<T>(); });
    if (row == table.views.end()) return art;
    std::unique_ptr<SceneObject> view = row->build(CurrentLayout());
    auto* component = view ? view->GetComponent<T>() : nullptr;
    auto* canvas = view ? view->GetComponent<platform::Canvas>() : nullptr;
    if (!component || !canvas) return art;
    view->SetActive(true);  // as the views manager shows it
    if (dress) dress(*component);
    canvas->Fit(real.Viewport(), real.PixelsPerPoint());
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*view);
    platform::FrameSignature recorder(real);  // a dry run: it names the sprites drawn
    recorder.BeginFrame();
    DrawDetached(*view, canvas->CanvasToPixels(), {0, 0, canvas->Size().x, canvas->Size().y}, 1.0f, std::nullopt,
                 canvas->ScaleFactor(), recorder, true);
    Append(art, recorder.SpritesDrawn());
    return art;
}

}  // namespace

void DrawDetachedCanvas(SceneObject& root, platform::Canvas& canvas, platform::Renderer& out, bool groupAlpha) {
    DrawDetached(root, canvas.CanvasToPixels(), {0, 0, canvas.Size().x, canvas.Size().y}, 1.0f, std::nullopt,
                 canvas.ScaleFactor(), out, true, groupAlpha);
}

RehearsedArt RehearseGameFirstFrame(platform::Renderer& real, const std::array<std::string_view, 3>& lifelines) {
    return RehearseView<GameView>(real, [&lifelines](GameView& view) { view.DressForRehearsal(lifelines); });
}

RehearsedArt RehearseGameOverView(platform::Renderer& real) {
    return RehearseView<GameOverView>(real, {});
}

RehearsedArt RehearseGameFirstFrameForAnyLifelines(platform::Renderer& real) {
    std::array<std::string_view, kLifelineTypesCount> names{};
    for (int i = 0; i < kLifelineTypesCount; ++i) names[static_cast<std::size_t>(i)] = LifelineTypeName(kLifelineTypes[i]);
    RehearsedArt art;
    // Three at a time, until each has had a socket.
    for (int first = 0; first < kLifelineTypesCount; first += 3) {
        std::array<std::string_view, 3> three{};
        for (int i = 0; i < 3 && first + i < kLifelineTypesCount; ++i) three[static_cast<std::size_t>(i)] = names[static_cast<std::size_t>(first + i)];
        Append(art, RehearseGameFirstFrame(real, three));
    }
    return art;
}

}  // namespace sv::app
