#pragma once
// Makes the centre dialogs' pictures before they first open. A centre dialog
// is built anew at each opening, and the first opening used to rasterise its
// labels (new letters at new sizes) and its plates during the frame it came
// in. While a scene is up, after its first frames and while no dialog is on
// show, the warmer builds a copy of each centre dialog of the scene's table
// (outside the scene: nothing of it wakes, subscribes or starts), lays it out
// as the modals holder would, a dialog a frame, and hands what it draws to
// the renderer: its labels' rasters a few a frame, its plates to be made on
// the renderer's background thread. It keeps foreseeing them on every frame
// while the scene is up, so they outlive the renderer's eviction of unused
// pictures; a scene change lets them go with the scene.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/rect.hpp"
#include "platform/runtime/runtime.hpp"

namespace platform {
class UiSystem;
}

namespace sv::app {

struct SceneTable;

class DialogWarmer {
public:
    // The tables of the scenes whose dialogs it warms, by scene name.
    using Tables = std::vector<std::pair<std::string, const SceneTable*>>;

    DialogWarmer(platform::Runtime& runtime, platform::UiSystem& ui, Tables tables);
    ~DialogWarmer();
    DialogWarmer(const DialogWarmer&) = delete;
    DialogWarmer& operator=(const DialogWarmer&) = delete;

    // Frames a scene shows before warming begins (its coming in and its fade
    // are left alone); new work goes into frames with nothing drawn (a still
    // window) until the scene has shown the second count, then into any
    // (a scene that never stands still, or an output drawn every frame).
    int framesBeforeWarming = 30;
    int framesBeforeWarmingWhileDrawing = 120;
    // Labels rasterised ahead on one frame.
    std::size_t labelsPerFrame = 4;
    // Pixels held at most (PixelBytes): no further dialog is begun past it,
    // so a scene with many dialogs keeps those first in its table.
    std::size_t budgetBytes = std::size_t{8} << 20;

    // Whether every centre dialog of the running scene's table is made (or
    // as many as the budget holds).
    bool Done() const;
    // The pixels held for it (32-bit, labels and plates as drawn), in bytes;
    // off screen the renderer keeps a CPU copy of each besides.
    std::size_t PixelBytes() const;

private:
    struct Warmed;
    void Frame();
    void Reset();

    platform::Runtime& _runtime;
    platform::UiSystem& _ui;
    Tables _tables;
    platform::Runtime::HookId _hook = 0;
    int _sceneLoads = -1;
    int _framesUp = 0;
    std::vector<std::string> _paths;  // the scene's centre dialogs' templates
    std::vector<std::unique_ptr<Warmed>> _warmed;
    platform::Rect _viewport;
    float _pixelsPerPoint = 0.0f;
    const void* _layout = nullptr;
};

}  // namespace sv::app
