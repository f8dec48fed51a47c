#include "platform/ui/ui_system.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/render/frame_signature.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/cached_picture.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/component_cast.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/pointer_handlers.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace platform {
namespace {

constexpr float kDragThresholdPoints = 10.0f;
// Rows of a CachedPicture's layer made in one frame.
constexpr int kLayerBandRows = 48;

Rect Bounds(const Affine2D& m, const Rect& r) {
    const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.x, r.yMax()}),
                       m.Apply({r.xMax(), r.yMax()})};
    return Rect::Bounding(c);
}

bool Inside(const UiNode& n, Vec2 pixel) {
    if (n.clip && !n.clip->Contains(pixel)) return false;
    if (!n.bounds.Contains(pixel)) return false;
    bool ok = false;
    const Affine2D inv = n.toPixels.Inverse(&ok);
    return ok && n.rect.Contains(inv.Apply(pixel));
}

// The nearest object, from `from` up to its canvas, with an enabled
// component implementing I.
template <typename I>
std::pair<SceneObject*, I*> FindHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<I*>(c.get())) return {o, h};
        }
        if (o->GetComponent<Canvas>() && RectGeometry::CanvasOf(*o) == o->GetComponent<Canvas>()) break;
    }
    return {nullptr, nullptr};
}

template <typename I>
I* HandlerOn(SceneObject* o) {
    if (!o) return nullptr;
    for (const auto& c : o->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c.get())) return h;
    }
    return nullptr;
}

bool IsWithin(const SceneObject* o, const SceneObject* ancestor) {
    for (; o; o = o->Parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

void Guard(const char* step, SceneObject* o, const std::function<void()>& fn) {
    World::Guarded(step, o ? o->Name() : std::string("UI"), fn);
}

void CollectCanvases(SceneObject& o, std::vector<Canvas*>& out) {
    if (!o.ActiveSelf()) return;
    if (auto* c = o.GetComponent<Canvas>(); c && c->Enabled()) {
        out.push_back(c);
        return;  // a canvas inside it is part of its tree
    }
    for (const auto& child : o.Children()) CollectCanvases(*child, out);
}

// The drag handler that takes a drag starting with `moved`: the nearest one
// that does not decline its direction (a horizontal carousel passes a
// vertical swipe on to the page around it). When all decline, the nearest.
SceneObject* ChooseDragTarget(SceneObject* nearest, Vec2 moved) {
    for (SceneObject* o = nearest; o;) {
        auto* filter = HandlerOn<IDragDirectionFilter>(o);
        if (!filter || filter->AcceptsDrag(moved)) return o;
        const bool isCanvas = o->GetComponent<Canvas>() && RectGeometry::CanvasOf(*o) == o->GetComponent<Canvas>();
        if (isCanvas || !o->Parent()) break;
        o = FindHandler<IDragHandler>(o->Parent()).first;
    }
    return nearest;
}

}  // namespace

UiSystem::UiSystem(Runtime& runtime, Renderer* renderer, Options options)
    : _runtime(runtime), _renderer(renderer), _options(options) {
    _hooks.push_back(_runtime.AddFrameHook(FramePhase::BeforeUpdate, [this] { ProcessInput(); }));
    _hooks.push_back(_runtime.AddFrameHook(FramePhase::Render, [this] { RenderFrame(); }));
}

void UiSystem::RenderFrame() {
    _stale = true;  // the frame's updates and routines may have changed anything
    _drewLastFrame = false;
    if (!_renderer || !_options.drawEveryFrame) return;
    bool sceneStarts = false, sceneChanged = false;
    if (const int loaded = _runtime.Scenes().LoadCount(); loaded != _scenesLoaded) {
        sceneChanged = _scenesLoaded > 0;
        _scenesLoaded = loaded;
        sceneStarts = true;
    }
    Refresh();
    // A new scene: the old one's textures go before the new one's are made,
    // but for what its first frame draws (named by a dry run) and what was
    // made ahead for it.
    auto dropOldScene = [&] {
        if (sceneChanged) _renderer->DropCachedTexturesForNewScene(_signature->SpritesDrawn());
    };
    if (_options.skipUnchangedFrames) {
        // A dry run through the frame tells whether it differs from the last
        // one drawn; a screenshot needs a frame drawn, changed or not.
        if (!_signature) _signature = std::make_unique<FrameSignature>(*_renderer);
        DrawInto(*_signature);
        dropOldScene();
        const std::uint64_t now = _signature->Value();
        // A new scene is drawn whole: what it keeps of the old one's pictures
        // is let go after its first frame, which must draw all it needs.
        const bool whole = _mustDraw || _shotRequest.has_value() || sceneChanged;
        if (!whole && _lastDrawn == now) return;
        std::vector<Rect> areas;  // none: the whole output
        if (_options.redrawOnlyChanges && !whole && _lastDrawn && _lastFrame == _signature->Frame()) {
            if (auto changed = ChangedAreas(_lastCalls, _signature->Calls())) areas = std::move(*changed);
            if (areas.empty()) {
                // What differs touches no pixel: the picture shown stays right.
                _lastDrawn = now;
                _lastCalls = _signature->Calls();
                return;
            }
        }
        _lastDrawn = now;
        _lastFrame = _signature->Frame();
        if (_options.redrawOnlyChanges) _lastCalls = _signature->Calls();
        _renderer->Prepare(_signature->SpritesDrawn());
        if (areas.empty()) {
            DrawInto(*_renderer);
            _lastArea.reset();
        } else {
            // Each changed area on its own: the calls wholly outside it are skipped.
            Rect bounding = areas.front();
            for (std::size_t i = 0; i < areas.size(); ++i) {
                const Rect& area = areas[i];
                _renderer->DrawingPass(static_cast<int>(i), static_cast<int>(areas.size()));
                _renderer->LimitDrawingTo(area);
                DrawInto(*_renderer);
                const float x0 = std::min(bounding.x, area.x), y0 = std::min(bounding.y, area.y);
                bounding = {x0, y0, std::max(bounding.xMax(), area.xMax()) - x0,
                            std::max(bounding.yMax(), area.yMax()) - y0};
            }
            _renderer->DrawingPass(0, 1);
            _renderer->LimitDrawingTo(std::nullopt);
            _lastArea = bounding;
        }
        _lastAreas = std::move(areas);
    } else {
        if (sceneStarts) {
            // A scene's first frame draws many new pictures: a dry run names
            // them, so the renderer can make them side by side.
            if (!_signature) _signature = std::make_unique<FrameSignature>(*_renderer);
            DrawInto(*_signature);
            dropOldScene();
            _renderer->Prepare(_signature->SpritesDrawn());
        }
        DrawInto(*_renderer);
        _lastArea.reset();
        _lastAreas.clear();
    }
    _drewLastFrame = true;
    _mustDraw = false;
    if (_shotRequest) {
        std::string error;
        const bool ok = _renderer->SavePng(*_shotRequest, error);
        _shotResult = std::make_pair(ok, ok ? _shotRequest->string() : error);
        _shotRequest.reset();
    }
}

UiSystem::~UiSystem() {
    for (auto id : _hooks) _runtime.RemoveFrameHook(id);
}

float UiSystem::PixelsPerPoint() const { return _renderer ? _renderer->PixelsPerPoint() : 1.0f; }

Rect UiSystem::Viewport() const {
    if (_renderer) return _renderer->Viewport();
    return LetterboxViewport(_runtime.GetScreen().Width(), _runtime.GetScreen().Height());
}

std::string UiSystem::PathOf(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    const Canvas* canvas = RectGeometry::CanvasOf(object);
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        chain.push_back(o);
        if (canvas && o->GetComponent<Canvas>() == canvas) break;
        if (!o->Parent() || !o->Parent()->Parent()) break;  // stop below the scene's root
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->Name();
    }
    return path;
}

void UiSystem::Refresh() {
    _nodes.clear();
    std::vector<Canvas*> canvases;
    World& world = _runtime.GetWorld();
    CollectCanvases(world.SceneRoot(), canvases);
    CollectCanvases(world.PersistentRoot(), canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    const Rect viewport = Viewport();
    const float ppp = PixelsPerPoint();
    for (Canvas* canvas : canvases) {
        if (!canvas->Object().ActiveInHierarchy()) continue;
        canvas->Fit(viewport, ppp);
        LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->Object());
        Walk(canvas->Object(), -1, canvas->CanvasToPixels(), {}, 1.0f, true, true, std::nullopt, *canvas, true);
    }
    _stale = false;
}

void UiSystem::Walk(SceneObject& o, int parent, const Affine2D& parentToPixels, const Rect& parentRect, float alpha,
                    bool interactable, bool blocks, const std::optional<Rect>& clip, const Canvas& canvas,
                    bool isCanvas) {
    if (!o.ActiveSelf()) return;
    UiNode node;
    node.object = &o;
    node.parent = parent;
    if (isCanvas) {
        node.rect = {0, 0, canvas.Size().x, canvas.Size().y};
        node.toPixels = parentToPixels;
    } else {
        const RectPlacement p = RectGeometry::Place(o.Transform(), parentRect);
        node.rect = p.rect;
        node.toPixels = parentToPixels * p.localToParent;
    }
    if (auto* g = FirstComponentAs<CanvasGroup>(o); g && g->Enabled()) {
        if (g->ignoreParentGroups) {
            alpha = g->alpha;
            interactable = g->interactable;
            blocks = g->blocksRaycasts;
        } else {
            alpha *= g->alpha;
            interactable = interactable && g->interactable;
            blocks = blocks && g->blocksRaycasts;
        }
    }
    node.alpha = std::clamp(alpha, 0.0f, 1.0f);
    node.interactable = interactable;
    node.blocksRaycasts = blocks;
    node.clip = clip;
    node.canvasScale = canvas.ScaleFactor();
    node.bounds = Bounds(node.toPixels, node.rect);
    // Graphics catch the pointer by their raycastTarget; a control without a
    // graphic of its own catches it over its whole rect.
    bool hasGraphic = false, hasControl = false;
    for (const auto& c : o.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* g = ComponentAs<Graphic>(c.get())) {
            hasGraphic = true;
            if (g->raycastTarget) node.raycastTarget = true;
        }
        if (auto* s = ComponentAs<Selectable>(c.get())) {
            hasControl = true;
            s->ApplyLook();
        }
    }
    if (hasControl && !hasGraphic) node.raycastTarget = true;
    const int index = static_cast<int>(_nodes.size());
    _nodes.push_back(node);
    std::optional<Rect> childClip = clip;
    if (auto* mask = FirstComponentAs<RectMask>(o); mask && mask->Enabled())
        childClip = clip ? clip->Intersect(node.bounds) : node.bounds;
    const Affine2D toPixels = node.toPixels;
    const Rect rect = node.rect;
    // Children may be added by a handler later; walk what exists now.
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        Walk(*o.Child(i), index, toPixels, rect, alpha, interactable, blocks, childClip, canvas, false);
    }
    _nodes[static_cast<std::size_t>(index)].end = _nodes.size();
}

SceneObject* UiSystem::HitTest(Vec2 pixel) const {
    for (auto it = _nodes.rbegin(); it != _nodes.rend(); ++it) {
        if (it->raycastTarget && it->blocksRaycasts && Inside(*it, pixel)) return it->object;
    }
    return nullptr;
}

void UiSystem::ProcessInput() {
    if (_input.Empty()) return;
    while (!_input.Empty()) {
        const InputEvent e = _input.Pop();
        // Moves of a drag already know their targets; a press still held in
        // place needs the scene as it is now to tell whether it is still on
        // its control (hovering needs nothing).
        if (_stale && (e.type != InputEvent::Type::PointerMove || HoldsInPlace(e.pointerId))) Refresh();
        Handle(e);
    }
}

bool UiSystem::HoldsInPlace(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && !it->second.dragging && it->second.press.Get();
}

void UiSystem::Handle(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerDown: PointerDown(e); break;
        case InputEvent::Type::PointerMove: PointerMove(e); break;
        case InputEvent::Type::PointerUp: PointerUp(e); break;
        case InputEvent::Type::Scroll: Scroll(e); break;
        case InputEvent::Type::KeyDown: KeyDown(e.key); break;
    }
}

void UiSystem::PointerDown(const InputEvent& e) {
    // A second press of a pointer that never came up (a release lost when the
    // window lost focus): end the first one without a click, so no control
    // stays pressed and no drag is left half done.
    if (_pointers.count(e.pointerId)) {
        Release(e.pointerId, _pointers[e.pointerId].lastAt, false);
        if (_stale) Refresh();
    }
    const float ppp = PixelsPerPoint();
    SceneObject* hit = HitTest(e.position);
    _lastPressPath = hit ? PathOf(*hit) : std::string();
    Pointer p;
    p.hit = hit;
    p.pressAt = p.lastAt = e.position;
    if (hit) {
        auto [downObj, down] = FindHandler<IPointerDownHandler>(hit);
        SceneObject* pressObj = downObj ? downObj : FindHandler<IPointerClickHandler>(hit).first;
        p.press = pressObj;
        p.drag = FindHandler<IDragHandler>(hit).first;
        if (down) {
            PointerEventData data{e.pointerId, e.position * (1.0f / ppp), {}, e.position * (1.0f / ppp), {}, hit};
            Guard("pointer down", downObj, [&data, handler = down] { handler->OnPointerDown(data); });
            _stale = true;
        }
    }
    _pointers[e.pointerId] = p;
}

void UiSystem::PointerMove(const InputEvent& e) {
    auto it = _pointers.find(e.pointerId);
    if (it == _pointers.end()) return;  // hovering: nothing listens
    Pointer& p = it->second;
    const float ppp = PixelsPerPoint();
    const Vec2 delta = e.position - p.lastAt;
    p.lastAt = e.position;
    if (!p.dragging && !p.pressCancelled) {
        if (SceneObject* pressObj = p.press.Get()) {
            if (auto* s = HandlerOn<Selectable>(pressObj); s && s->IsPressed()) {
                s->SetPointerInside(IsWithin(HitTest(e.position), pressObj));
                s->ApplyLook();
            }
        }
    }
    SceneObject* dragObj = p.drag.Get();
    if (!dragObj) return;
    PointerEventData data{e.pointerId, e.position * (1.0f / ppp), delta * (1.0f / ppp), p.pressAt * (1.0f / ppp), {},
                          p.hit};
    if (!p.dragging) {
        const Vec2 moved = e.position - p.pressAt;
        if (std::hypot(moved.x, moved.y) < kDragThresholdPoints * ppp) return;
        p.dragging = true;
        dragObj = ChooseDragTarget(dragObj, moved);
        p.drag = dragObj;
        // A drag taken by another object than the press cancels the press.
        if (SceneObject* pressObj = p.press.Get(); pressObj && pressObj != dragObj) {
            p.pressCancelled = true;
            if (auto* up = HandlerOn<IPointerUpHandler>(pressObj)) Guard("pointer up", pressObj, [&] { up->OnPointerUp(data); });
        }
        if (auto* begin = HandlerOn<IBeginDragHandler>(dragObj)) Guard("begin drag", dragObj, [&] { begin->OnBeginDrag(data); });
        // The whole way from the press counts as the first drag step.
        data.delta = moved * (1.0f / ppp);
    }
    if (SceneObject* still = p.drag.Get()) {
        if (auto* drag = HandlerOn<IDragHandler>(still)) Guard("drag", still, [&] { drag->OnDrag(data); });
    }
    _stale = true;
}

void UiSystem::PointerUp(const InputEvent& e) { Release(e.pointerId, e.position, true); }

void UiSystem::Release(int pointerId, Vec2 position, bool mayClick) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    const Pointer p = it->second;
    _pointers.erase(it);
    const float ppp = PixelsPerPoint();
    PointerEventData data{pointerId, position * (1.0f / ppp), (position - p.lastAt) * (1.0f / ppp),
                          p.pressAt * (1.0f / ppp), {}, p.hit};
    SceneObject* pressObj = p.press.Get();
    if (pressObj && !p.pressCancelled) {
        if (auto* up = HandlerOn<IPointerUpHandler>(pressObj)) {
            Guard("pointer up", pressObj, [&] { up->OnPointerUp(data); });
            _stale = true;  // the handler may have hidden, moved or replaced what the release lands on
        }
    }
    if (mayClick && !p.dragging && p.press.Get() && p.hit.Get()) {
        if (_stale) Refresh();
        SceneObject* hitNow = HitTest(position);
        auto [clickObj, click] = FindHandler<IPointerClickHandler>(hitNow);
        if (click && clickObj == FindHandler<IPointerClickHandler>(p.hit.Get()).first)
            Guard("click", clickObj, [&data, handler = click] { handler->OnPointerClick(data); });
    }
    if (p.dragging) {
        if (SceneObject* dragObj = p.drag.Get()) {
            if (auto* end = HandlerOn<IEndDragHandler>(dragObj)) Guard("end drag", dragObj, [&] { end->OnEndDrag(data); });
        }
    }
    _stale = true;
}

void UiSystem::Scroll(const InputEvent& e) {
    SceneObject* hit = HitTest(e.position);
    auto [obj, handler] = FindHandler<IScrollHandler>(hit);
    if (!handler) return;
    const float ppp = PixelsPerPoint();
    PointerEventData data{e.pointerId, e.position * (1.0f / ppp), {}, e.position * (1.0f / ppp), e.scroll, hit};
    Guard("scroll", obj, [&data, scroll = handler] { scroll->OnScroll(data); });
    _stale = true;
}

bool UiSystem::Reachable(const UiNode& node) const {
    // Some point of the control must be one the pointer could press.
    constexpr int kSteps = 5;
    for (int iy = 0; iy < kSteps; ++iy) {
        for (int ix = 0; ix < kSteps; ++ix) {
            const Vec2 local{node.rect.x + node.rect.width * (static_cast<float>(ix) + 0.5f) / kSteps,
                             node.rect.y + node.rect.height * (static_cast<float>(iy) + 0.5f) / kSteps};
            const Vec2 pixel = node.toPixels.Apply(local);
            if (IsWithin(HitTest(pixel), node.object)) return true;
        }
    }
    return false;
}

Selectable* UiSystem::FocusableOf(const UiNode& node) const {
    if (!node.interactable || node.alpha <= 0.0f) return nullptr;
    for (const auto& c : node.object->Components()) {
        auto* s = dynamic_cast<Selectable*>(c.get());
        if (s && s->focusable && s->IsActiveAndEnabled() && s->IsInteractable()) return Reachable(node) ? s : nullptr;
    }
    return nullptr;
}

SceneObject* UiSystem::Focused() const { return _focus.Get(); }

void UiSystem::SetFocus(SceneObject* object) {
    _focus = object;
    _stale = true;
}

void UiSystem::MoveFocus(int step) {
    std::vector<SceneObject*> stops;
    int current = -1;
    for (const UiNode& n : _nodes) {
        if (!FocusableOf(n)) continue;
        if (n.object == _focus.Get()) current = static_cast<int>(stops.size());
        stops.push_back(n.object);
    }
    if (stops.empty()) {
        _focus.Reset();
        return;
    }
    const int count = static_cast<int>(stops.size());
    // From nothing (or a control no longer reachable) Tab starts at the first, Shift+Tab at the last.
    const int next = current < 0 ? (step > 0 ? 0 : count - 1) : ((current + step) % count + count) % count;
    _focus = stops[static_cast<std::size_t>(next)];
    _lastKeyPath = PathOf(*stops[static_cast<std::size_t>(next)]);
}

bool UiSystem::PressFocused() {
    SceneObject* focused = _focus.Get();
    if (!focused) return false;
    for (const UiNode& n : _nodes) {
        if (n.object != focused) continue;
        Selectable* s = FocusableOf(n);
        if (!s) return false;
        _lastKeyPath = PathOf(*focused);
        Guard("key", focused, [&] { s->OnKeyPressed(); });
        return true;
    }
    return false;
}

void UiSystem::KeyDown(Key key) {
    _lastKeyPath.clear();
    bool consumed = false;
    if (systemKeys) World::Guarded("system key", "UI", [&] { consumed = systemKeys(key); });
    if (consumed) return;
    if (key == Key::Tab || key == Key::BackTab) {
        MoveFocus(key == Key::Tab ? 1 : -1);
        _stale = true;
        return;
    }
    if ((key == Key::Return || key == Key::Space) && PressFocused()) {
        _stale = true;
        return;
    }
    for (auto it = _nodes.rbegin(); it != _nodes.rend(); ++it) {
        if (!it->interactable) continue;
        for (const auto& c : it->object->Components()) {
            auto* s = dynamic_cast<Selectable*>(c.get());
            if (!s || !s->IsActiveAndEnabled() || !s->BoundTo(key) || !s->IsInteractable()) continue;
            if (!Reachable(*it)) break;
            _lastKeyPath = PathOf(*it->object);
            SceneObject* target = it->object;
            Guard("key", target, [&] { s->OnKeyPressed(); });
            _stale = true;
            return;
        }
    }
    onUnhandledKey.Invoke(key);
}

void UiSystem::Draw() {
    if (!_renderer) return;
    if (_stale) Refresh();
    DrawInto(*_renderer);
}

void UiSystem::DrawNode(Renderer& renderer, const UiNode& n, const Affine2D& toPixels) {
    for (const auto& c : n.object->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            g->Draw(UiDrawContext{renderer, toPixels, n.rect, n.alpha, n.canvasScale});
        }
    }
}

void UiSystem::DrawInto(Renderer& renderer) {
    renderer.BeginFrame();
    // Layers need every frame drawn: "still" and "sliding" are told from the
    // frame before, which a UI drawing now and then (a screenshot) has not seen.
    const bool layers = _options.drawEveryFrame && renderer.SupportsLayers();
    if (layers) ++_layerPass;
    const std::optional<Rect>* currentClip = nullptr;
    std::optional<Rect> noClip;
    for (std::size_t i = 0; i < _nodes.size();) {
        const UiNode& n = _nodes[i];
        if (n.alpha <= 0.0f) {
            ++i;
            continue;
        }
        const std::optional<Rect>& clip = n.clip;
        if (!currentClip || *currentClip != clip) {
            renderer.SetClip(clip);
            currentClip = &n.clip;
        }
        if (layers && n.end > i + 1) {
            if (auto* cached = FirstComponentAs<CachedPicture>(*n.object); cached && cached->Enabled()) {
                if (DrawCached(renderer, i)) {
                    renderer.SetClip(clip);  // a layer made sets its own
                    i = n.end;
                    continue;
                }
            }
        }
        ++i;
        if (clip && clip->Intersect(n.bounds).Empty()) continue;
        DrawNode(renderer, n, n.toPixels);
    }
    renderer.SetClip(noClip);
    DrawFocusMark(renderer);
    renderer.EndFrame();
    if (layers) std::erase_if(_layers, [this](const auto& entry) { return entry.second.pass != _layerPass; });
}

bool UiSystem::DrawCached(Renderer& renderer, std::size_t index) {
    const UiNode& root = _nodes[index];
    // A mask inside would cut the picture where the subtree stands now.
    for (std::size_t j = index; j < root.end; ++j) {
        if (_nodes[j].alpha > 0.0f && _nodes[j].clip != root.clip) return false;
    }
    // What the subtree draws, relative to its own origin: a move alone leaves it the same.
    if (!_layerRecorder) _layerRecorder = std::make_unique<FrameSignature>(renderer);
    FrameSignature& recorder = *_layerRecorder;
    const Vec2 anchor{root.toPixels.tx, root.toPixels.ty};
    const Affine2D toAnchor = Affine2D::Translate({-anchor.x, -anchor.y});
    recorder.BeginFrame();
    for (std::size_t j = index; j < root.end; ++j) {
        if (_nodes[j].alpha <= 0.0f) continue;
        // A part's place less the anchor's wobbles in its last bits as the
        // anchor moves: held to 1/256 of a pixel, a still part reads still.
        Affine2D relative = toAnchor * _nodes[j].toPixels;
        relative.tx = std::round(relative.tx * 256.0f) / 256.0f;
        relative.ty = std::round(relative.ty * 256.0f) / 256.0f;
        DrawNode(recorder, _nodes[j], relative);
    }
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (const DrawnCall& call : recorder.Calls()) {
        if (call.area.Empty()) continue;
        x0 = any ? std::min(x0, call.area.x) : call.area.x;
        y0 = any ? std::min(y0, call.area.y) : call.area.y;
        x1 = any ? std::max(x1, call.area.xMax()) : call.area.xMax();
        y1 = any ? std::max(y1, call.area.yMax()) : call.area.yMax();
        any = true;
    }
    LayerState& state = _layers[root.object];
    const bool seen = state.pass != 0;
    const bool still = seen && state.content == recorder.Value();
    const bool moved = seen && (state.anchor.x != anchor.x || state.anchor.y != anchor.y);
    state.pass = _layerPass;
    state.content = recorder.Value();
    state.anchor = anchor;
    if (!any) return true;  // nothing to draw

    // The whole output pixels holding it where it stands; the picture has
    // room for it at any fraction of a pixel.
    const int x = static_cast<int>(std::floor(anchor.x + x0)), y = static_cast<int>(std::floor(anchor.y + y0));
    const int w = static_cast<int>(std::ceil(x1 - x0)) + 1, h = static_cast<int>(std::ceil(y1 - y0)) + 1;
    Rect visible = renderer.Viewport().Intersect(
        {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)});
    if (root.clip) visible = visible.Intersect(*root.clip);
    if (visible.Empty()) return true;  // nothing of it shows
    const std::uint64_t version =
        (state.content ^ (static_cast<std::uint64_t>(w) << 32 | static_cast<std::uint32_t>(h))) * 0x100000001b3ull;
    const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(root.object));
    if (moved) {
        // Sliding: the picture, if it is made, at the whole pixel where the subtree now starts.
        if (!renderer.HasLayer(key, version)) return false;
        renderer.DrawLayer(key, x, y);
        return true;
    }
    // Standing: its pixels as it left them on the frame, put back while
    // what lies beneath is the same (kept from the first frame it stood
    // still, drawn as on any other frame).
    const Rect box{std::floor(visible.x), std::floor(visible.y), std::ceil(visible.xMax()) - std::floor(visible.x),
                   std::ceil(visible.yMax()) - std::floor(visible.y)};
    std::uint64_t standingVersion = state.content;
    std::vector<float> numbers = {anchor.x, anchor.y, box.x, box.y, box.width, box.height};
    if (root.clip) numbers.insert(numbers.end(), {root.clip->x, root.clip->y, root.clip->width, root.clip->height});
    for (float v : numbers) {
        standingVersion = (standingVersion ^ std::bit_cast<std::uint32_t>(v)) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
    }
    const std::uint64_t standingKey = key | 1u;  // objects are aligned: no other key is odd
    bool drawn = renderer.DrawStanding(standingKey, standingVersion, box);
    if (!drawn && still && renderer.BeginStanding(standingKey, standingVersion, box)) {
        for (std::size_t j = index; j < root.end; ++j) {
            if (_nodes[j].alpha > 0.0f) DrawNode(renderer, _nodes[j], _nodes[j].toPixels);
        }
        renderer.EndStanding();
        drawn = true;
    }
    // Its picture for the next slide, a band of rows a frame (and one band a
    // frame in all), made while it stands, so making it never costs a frame much.
    if (drawn && !renderer.HasLayer(key, version) && _layerMadeInPass != _layerPass) {
        _layerMadeInPass = _layerPass;
        const int made = renderer.LayerRowsMade(key, version);
        const std::optional<Vec2> at = renderer.BeginLayer(key, version, w, h, made, std::min(h - made, kLayerBandRows));
        if (at) {
            const Affine2D toLayer = Affine2D::Translate({at->x - static_cast<float>(x), at->y - static_cast<float>(y)});
            for (std::size_t j = index; j < root.end; ++j) {
                if (_nodes[j].alpha > 0.0f) DrawNode(renderer, _nodes[j], toLayer * _nodes[j].toPixels);
            }
            renderer.EndLayer();
            renderer.SetClip(root.clip);
        }
    }
    return drawn;
}

void UiSystem::DrawFocusMark(Renderer& renderer) {
    SceneObject* focused = _focus.Get();
    if (!focused) return;
    for (const UiNode& n : _nodes) {
        if (n.object != focused || !FocusableOf(n)) continue;
        const float t = focusLook.thickness * n.canvasScale, g = focusLook.gap * n.canvasScale;
        const Rect b{n.bounds.x - g - t, n.bounds.y - g - t, n.bounds.width + 2 * (g + t), n.bounds.height + 2 * (g + t)};
        const Placement sides[4] = {
            {{b.x + b.width / 2, b.y + t / 2}, {b.width, t}},
            {{b.x + b.width / 2, b.yMax() - t / 2}, {b.width, t}},
            {{b.x + t / 2, b.y + b.height / 2}, {t, b.height - 2 * t}},
            {{b.xMax() - t / 2, b.y + b.height / 2}, {t, b.height - 2 * t}},
        };
        for (const Placement& side : sides) renderer.FillRect(side, focusLook.color);
        return;
    }
}

std::vector<UiElement> UiSystem::Elements() {
    Refresh();
    std::vector<UiElement> out;
    const Rect viewport = Viewport();
    const float ppp = PixelsPerPoint();
    for (const UiNode& n : _nodes) {
        if (n.alpha <= 0.001f) continue;
        Rect visible = n.bounds.Intersect(viewport);
        if (n.clip) visible = visible.Intersect(*n.clip);
        if (visible.Empty()) continue;
        SceneObject& o = *n.object;
        UiElement e;
        auto* selectable = HandlerOn<Selectable>(&o);
        if (dynamic_cast<Button*>(selectable)) e.kind = "button";
        else if (dynamic_cast<Toggle*>(selectable)) e.kind = "toggle";
        else if (dynamic_cast<Slider*>(selectable)) e.kind = "slider";
        else if (HandlerOn<IDragHandler>(&o) || HandlerOn<IBeginDragHandler>(&o)) e.kind = "drag";
        else if (HandlerOn<Text>(&o)) e.kind = "text";
        else if (HandlerOn<Image>(&o)) e.kind = "image";
        else continue;
        e.id = PathOf(o);
        e.name = o.Name();
        if (selectable) {
            if (auto* label = o.GetComponentInChildren<Text>()) e.text = label->PlainText();
            e.interactable = n.interactable && n.blocksRaycasts && selectable->IsInteractable();
        } else if (auto* label = HandlerOn<Text>(&o)) {
            e.text = label->PlainText();
        }
        if (e.kind == "drag") e.interactable = n.interactable && n.blocksRaycasts;
        auto round1 = [](float v) { return std::round(v * 10.0f) / 10.0f; };
        e.rect = {round1(n.bounds.x / ppp), round1(n.bounds.y / ppp), round1(n.bounds.width / ppp),
                  round1(n.bounds.height / ppp)};
        e.center = visible.Center();
        out.push_back(std::move(e));
    }
    return out;
}

std::optional<UiElement> UiSystem::Find(std::string_view selector, bool interactableOnly, std::string& error) {
    const auto eq = selector.find('=');
    const std::string key(selector.substr(0, eq == std::string_view::npos ? 0 : eq));
    const std::string value(eq == std::string_view::npos ? std::string_view() : selector.substr(eq + 1));
    if (key != "name" && key != "text" && key != "id") {
        error = "a selector is name=NAME, text=TEXT or id=PATH";
        return std::nullopt;
    }
    bool sawMatch = false;
    for (UiElement& e : Elements()) {
        const std::string& field = key == "name" ? e.name : key == "text" ? e.text : e.id;
        if (field != value) continue;
        sawMatch = true;
        if (interactableOnly && !e.interactable) continue;
        return std::move(e);
    }
    error = sawMatch ? std::string(selector) + " is not interactable" : "no visible element matches " + std::string(selector);
    return std::nullopt;
}

bool UiSystem::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    if (!_renderer) {
        error = "this run has no renderer";
        return false;
    }
    Refresh();
    Draw();
    return _renderer->SavePng(file, error);
}

void UiSystem::RequestScreenshot(std::filesystem::path file) {
    _shotResult.reset();
    _shotRequest = std::move(file);
}

std::optional<std::pair<bool, std::string>> UiSystem::TakeScreenshotResult() {
    auto r = std::move(_shotResult);
    _shotResult.reset();
    return r;
}

}  // namespace platform
