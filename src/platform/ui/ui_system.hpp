#pragma once
// The UI of one runtime: every frame it fits each canvas to the viewport,
// runs the layouts, routes the queued input and draws the canvases. Draw
// order and hit order follow the tree (canvases by sorting order, then in
// tree order; children over their parents, later siblings over earlier).
//
// Pointer events go to the topmost raycast target under the pointer (an
// Image or Text with raycastTarget, or a control without a graphic of its
// own) whose canvas groups block raycasts, then up to the nearest handler. Keys press the topmost control
// bound to them that the pointer could reach. The window's events and the
// automation's synthetic ones take the same road: both go into Input().

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/runtime.hpp"
#include "platform/input/input_queue.hpp"
#include "platform/render/affine2d.hpp"
#include "platform/render/color.hpp"
#include "platform/render/frame_signature.hpp"
#include "platform/render/rect.hpp"
#include "platform/scene/event.hpp"
#include "platform/scene/handle.hpp"

namespace platform {

class Renderer;
class SceneObject;
class Canvas;
class Selectable;

// One visible object of a canvas this frame.
struct UiNode {
    SceneObject* object = nullptr;
    int parent = -1;
    Affine2D toPixels;      // own space to output pixels
    Rect rect;              // own space
    Rect bounds;            // output pixels
    std::optional<Rect> clip;  // output pixels: the masks above
    float alpha = 1.0f;     // canvas groups multiplied
    bool interactable = true;
    bool blocksRaycasts = true;
    bool raycastTarget = false;
    float canvasScale = 1.0f;
    std::size_t end = 0;    // one past its last descendant in the node list
};

// What the automation's `ui` lists: a visible element in window points.
struct UiElement {
    std::string id;    // names from the canvas down, joined by '/'
    std::string name;
    std::string kind;  // button, toggle, slider, drag, text, image
    std::string text;
    Rect rect;         // window points
    bool interactable = false;
    Vec2 center{};     // output pixels: the middle of the visible part
};

class UiSystem {
public:
    struct Options {
        // A window draws every frame. Off screen a frame is drawn only when
        // someone looks at it (a screenshot), which keeps headless runs fast.
        bool drawEveryFrame = true;
        // A window that draws every frame may still skip one that would look
        // exactly like the last one drawn (nothing moved, faded, changed its
        // text or its pixels), unless told it must draw (a resize, an expose).
        bool skipUnchangedFrames = false;
        // With skipUnchangedFrames, on an output that keeps its picture
        // between frames: a changed frame is drawn again only inside the
        // area where its draw calls differ from the last frame drawn (a
        // small looping animation costs its own area, not the screen's).
        bool redrawOnlyChanges = false;
    };

    // Registers itself with the runtime's frame; the renderer may be absent
    // (layout and input still work, nothing is drawn).
    UiSystem(Runtime& runtime, Renderer* renderer, Options options);
    UiSystem(Runtime& runtime, Renderer* renderer) : UiSystem(runtime, renderer, Options{}) {}
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    InputQueue& Input() { return _input; }
    Renderer* GetRenderer() const { return _renderer; }
    float PixelsPerPoint() const;
    Rect Viewport() const;  // output pixels

    // The keyboard focus: Tab and Shift+Tab move it through the controls the
    // pointer could reach (what a dimming layer covers is skipped), in draw
    // order; Return or Space presses the focused control. A frame is drawn
    // around it in this colour.
    struct FocusLook {
        Color color{255, 255, 255, 255};
        float thickness = 6.0f;  // output pixels at scale 1
        float gap = 4.0f;        // between the control and the frame
    };
    FocusLook focusLook;
    SceneObject* Focused() const;
    void SetFocus(SceneObject* object);

    // Keys handled before the UI sees them (F11); true when consumed.
    std::function<bool(Key)> systemKeys;
    // A key no reachable control is bound to.
    Event<Key> onUnhandledKey;

    // The frame's steps, public for tests and tools.
    void Refresh();       // fit canvases, run layouts, collect the visible nodes
    void ProcessInput();  // route every queued event
    void Draw();          // draw every canvas into the renderer
    const std::vector<UiNode>& Nodes() const { return _nodes; }

    // The object a press at this output pixel reaches (nothing: none).
    SceneObject* HitTest(Vec2 pixel) const;

    // Visible elements in draw order (refreshes first).
    std::vector<UiElement> Elements();
    // `name=NAME`, `text=TEXT` or `id=PATH`: the first visible match (that is
    // interactable, if asked); nothing with the reason otherwise.
    std::optional<UiElement> Find(std::string_view selector, bool interactableOnly, std::string& error);

    // What the last press and the last key reached (ids; empty: nothing).
    const std::string& LastPressPath() const { return _lastPressPath; }
    const std::string& LastKeyPath() const { return _lastKeyPath; }

    // Writes the current frame as PNG. Off screen it is drawn now; a window
    // captures after the next drawn frame (see RequestScreenshot).
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
    void RequestScreenshot(std::filesystem::path file);
    // The result of the last requested screenshot once the frame is taken.
    std::optional<std::pair<bool, std::string>> TakeScreenshotResult();
    bool DrawsEveryFrame() const { return _options.drawEveryFrame; }
    // Whether the output keeps its picture now (see Options).
    void SetRedrawOnlyChanges(bool on) { _options.redrawOnlyChanges = on; }
    // The next frame is drawn whatever it shows (the window was resized,
    // exposed or shown again, and its old picture is gone).
    void Invalidate() { _mustDraw = true; }
    // The last frame was drawn into the renderer (so it is there to present).
    bool DrewLastFrame() const { return _drewLastFrame; }
    // Where it was drawn: the rectangle holding the areas it was limited to
    // (redrawOnlyChanges), or nothing when it was drawn whole.
    const std::optional<Rect>& LastDrawnArea() const { return _lastArea; }
    // The areas themselves, each drawn on its own (none: drawn whole), for a
    // window that shows a rectangle at a time.
    const std::vector<Rect>& LastDrawnAreas() const { return _lastAreas; }

    static std::string PathOf(const SceneObject& object);

private:
    struct Pointer {
        WeakRef<SceneObject> hit;    // under the pointer at the press
        WeakRef<SceneObject> press;  // the object that took the press
        WeakRef<SceneObject> drag;   // the object that would take a drag
        Vec2 pressAt{}, lastAt{};    // output pixels
        bool dragging = false;
        bool pressCancelled = false;
    };

    void Walk(SceneObject& object, int parent, const Affine2D& parentToPixels, const Rect& parentRect, float alpha,
              bool interactable, bool blocks, const std::optional<Rect>& clip, const Canvas& canvas, bool isCanvas);
    void Handle(const InputEvent& e);
    void PointerDown(const InputEvent& e);
    void PointerMove(const InputEvent& e);
    void PointerUp(const InputEvent& e);
    // Ends a pointer's press (and its drag); a click only if mayClick.
    void Release(int pointerId, Vec2 position, bool mayClick);
    void Scroll(const InputEvent& e);
    void KeyDown(Key key);
    void DrawInto(Renderer& renderer);
    // Draws one node's graphics with its transform to output pixels.
    static void DrawNode(Renderer& renderer, const UiNode& node, const Affine2D& toPixels);
    // Draws the subtree of a CachedPicture at _nodes[index] through a layer
    // when it stays the same; false: it is to be drawn part by part.
    bool DrawCached(Renderer& renderer, std::size_t index);
    void RenderFrame();
    bool Reachable(const UiNode& node) const;
    // The control of a node that Tab may stop on, or null.
    Selectable* FocusableOf(const UiNode& node) const;
    void MoveFocus(int step);
    bool PressFocused();
    void DrawFocusMark(Renderer& renderer);
    bool HoldsInPlace(int pointerId) const;  // pressed and not dragging

    Runtime& _runtime;
    Renderer* _renderer;
    Options _options;
    InputQueue _input;
    std::vector<UiNode> _nodes;
    std::vector<Runtime::HookId> _hooks;
    std::map<int, Pointer> _pointers;
    std::string _lastPressPath, _lastKeyPath;
    WeakRef<SceneObject> _focus;
    bool _stale = true;  // something may have changed since the last Refresh
    std::unique_ptr<FrameSignature> _signature;  // with skipUnchangedFrames
    std::optional<std::uint64_t> _lastDrawn;     // the signature of the last frame drawn
    std::uint64_t _lastFrame = 0;                // its output size and viewport
    std::vector<DrawnCall> _lastCalls;           // its draw calls, with redrawOnlyChanges
    bool _mustDraw = true;
    int _scenesLoaded = 0;  // the scene manager's load count at the last frame drawn
    bool _drewLastFrame = false;
    std::optional<Rect> _lastArea;
    std::vector<Rect> _lastAreas;
    std::optional<std::filesystem::path> _shotRequest;
    std::optional<std::pair<bool, std::string>> _shotResult;
    // CachedPicture subtrees: what each drew when last seen (in its own
    // pixels, so a move alone changes nothing) and where.
    struct LayerState {
        std::uint64_t content = 0;  // the subtree's draw calls, relative to its anchor
        Vec2 anchor{};              // where its own origin was, in output pixels
        std::uint64_t pass = 0;     // the draw pass it was last seen in
    };
    std::map<const SceneObject*, LayerState> _layers;
    std::uint64_t _layerPass = 0;
    std::uint64_t _layerMadeInPass = 0;  // the last pass a layer was made in
    std::unique_ptr<FrameSignature> _layerRecorder;
};

}  // namespace platform
