#include "app/dialog_warmer.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/game_art_rehearsal.hpp"
#include "app/screen_table.hpp"
#include "platform/render/frame_signature.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_kit.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui/common/dialog_manager.hpp"

namespace sv::app {
namespace {

// A dry run that also keeps the labels it was asked to draw and the other
// looks its pictures foresee (a button's disabled plate while it opens).
class LabelRecorder : public platform::FrameSignature {
public:
    using FrameSignature::FrameSignature;

    std::vector<platform::SpriteRequest> foreseen;
    void Foresee(const platform::Sprite& sprite, platform::Vec2 rasterSize) override {
        foreseen.push_back({sprite, static_cast<int>(std::lround(rasterSize.x)), static_cast<int>(std::lround(rasterSize.y))});
    }

    struct Label {
        std::uint64_t key = 0, version = 0;
        platform::TextRaster raster;
    };
    std::vector<Label> labels;

    void DrawText(std::uint64_t key, std::uint64_t version, const platform::TextRaster& raster,
                  const platform::Placement& where, std::uint8_t alpha) override {
        FrameSignature::DrawText(key, version, raster, where, alpha);
        labels.push_back({key, version, raster});
    }
};

}  // namespace

// A dialog's copy, kept while the scene is up (its labels' keys are its own
// components'), and what it draws.
struct DialogWarmer::Warmed {
    std::unique_ptr<platform::SceneObject> copy;
    std::vector<platform::SpriteRequest> sprites;
    std::vector<LabelRecorder::Label> labels;
    std::size_t labelsMade = 0;
};

DialogWarmer::DialogWarmer(platform::Runtime& runtime, platform::UiSystem& ui, Tables tables)
    : _runtime(runtime), _ui(ui), _tables(std::move(tables)) {
    // After the UI's own drawing (its hook came first).
    _hook = _runtime.AddFrameHook(platform::FramePhase::Render, [this] { Frame(); });
}

DialogWarmer::~DialogWarmer() { _runtime.RemoveFrameHook(_hook); }

bool DialogWarmer::Done() const {
    return (_warmed.size() == _paths.size() || PixelBytes() >= budgetBytes) &&
           std::all_of(_warmed.begin(), _warmed.end(), [](const auto& w) { return w->labelsMade == w->labels.size(); });
}

std::size_t DialogWarmer::PixelBytes() const {
    std::size_t bytes = 0;
    for (const auto& w : _warmed) {
        for (const platform::SpriteRequest& r : w->sprites)
            bytes += static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4;
        for (std::size_t i = 0; i < w->labelsMade; ++i)
            bytes += static_cast<std::size_t>(w->labels[i].raster.width) *
                     static_cast<std::size_t>(w->labels[i].raster.height) * 4;
    }
    return bytes;
}

void DialogWarmer::Reset() {
    _warmed.clear();
    _paths.clear();
    const std::string& scene = _runtime.Scenes().ActiveSceneName();
    for (const auto& [name, table] : _tables) {
        if (name != scene || !table) continue;
        for (const DialogRow& row : table->dialogs) {
            if (row.position == DialogPosition::center && row.destroyAfterClose) _paths.push_back(row.Path());
        }
    }
}

void DialogWarmer::Frame() {
    platform::Renderer* renderer = _ui.GetRenderer();
    if (!renderer || !_ui.DrawsEveryFrame()) return;  // a UI drawn only when looked at keeps no pictures
    if (const int loads = _runtime.Scenes().LoadCount(); loads != _sceneLoads) {
        _sceneLoads = loads;
        _framesUp = 0;
        Reset();
    }
    if (_paths.empty() || ++_framesUp < framesBeforeWarming) return;
    const platform::Rect viewport = renderer->Viewport();
    const void* layout = &CurrentLayout();
    if (!(viewport == _viewport) || renderer->PixelsPerPoint() != _pixelsPerPoint || layout != _layout) {
        // Turned or resized: the dialogs open at other sizes now.
        _warmed.clear();
        _viewport = viewport;
        _pixelsPerPoint = renderer->PixelsPerPoint();
        _layout = layout;
    }
    // What is made stays made while foreseen.
    for (const auto& w : _warmed) {
        for (const platform::SpriteRequest& r : w->sprites)
            renderer->Foresee(r.sprite, {static_cast<float>(r.width), static_cast<float>(r.height)});
        for (std::size_t i = 0; i < w->labelsMade; ++i)
            renderer->ForeseeText(w->labels[i].key, w->labels[i].version, w->labels[i].raster);
    }
    // New work only while no dialog is on show (its own frames come first).
    const bool still = !_ui.DrewLastFrame() || _framesUp >= framesBeforeWarmingWhileDrawing;
    if (still && !DialogManager::Topmost()) {
        auto unfinished = std::find_if(_warmed.begin(), _warmed.end(),
                                       [](const auto& w) { return w->labelsMade < w->labels.size(); });
        if (unfinished != _warmed.end()) {
            Warmed& w = **unfinished;
            for (std::size_t n = 0; n < labelsPerFrame && w.labelsMade < w.labels.size(); ++n, ++w.labelsMade)
                renderer->ForeseeText(w.labels[w.labelsMade].key, w.labels[w.labelsMade].version,
                                      w.labels[w.labelsMade].raster);
        } else if (_warmed.size() < _paths.size() && PixelBytes() < budgetBytes) {
            // The next dialog: built as the dialog manager builds it, under a
            // canvas and a modals holder like the GUI holder's, laid out and
            // drawn at full opacity into a dry run.
            auto warmed = std::make_unique<Warmed>();
            warmed->copy = std::make_unique<platform::SceneObject>("DialogWarmerCanvas");
            auto& canvas = warmed->copy->AddComponent<platform::Canvas>();
            platform::SceneObject& modals = platform::kit::Child(*warmed->copy, "ModalsHolder");
            if (std::unique_ptr<platform::SceneObject> dialog =
                    _runtime.Templates().Build(_paths[_warmed.size()])) {
                modals.AddChild(std::move(dialog));
                canvas.Fit(viewport, renderer->PixelsPerPoint());
                platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*warmed->copy);
                LabelRecorder recorder(*renderer);
                recorder.BeginFrame();
                DrawDetachedCanvas(*warmed->copy, canvas, recorder, false);
                // Its controls also as they look while it opens or closes (not answering yet).
                std::vector<platform::Selectable*> controls;
                warmed->copy->GetComponentsInChildren(controls, true);
                for (platform::Selectable* control : controls) control->interactable = false;
                DrawDetachedCanvas(*warmed->copy, canvas, recorder, false);
                warmed->sprites = recorder.SpritesDrawn();
                warmed->sprites.insert(warmed->sprites.end(), recorder.foreseen.begin(), recorder.foreseen.end());
                // Each raster once (both passes draw most of them).
                auto key = [](const platform::SpriteRequest& r) { return std::tie(r.sprite.Name(), r.width, r.height); };
                std::sort(warmed->sprites.begin(), warmed->sprites.end(),
                          [&key](const auto& a, const auto& b) { return key(a) < key(b); });
                warmed->sprites.erase(std::unique(warmed->sprites.begin(), warmed->sprites.end(),
                                                  [&key](const auto& a, const auto& b) { return key(a) == key(b); }),
                                      warmed->sprites.end());
                warmed->labels = std::move(recorder.labels);
                for (const platform::SpriteRequest& r : warmed->sprites)
                    renderer->Foresee(r.sprite, {static_cast<float>(r.width), static_cast<float>(r.height)});
            }
            _warmed.push_back(std::move(warmed));
        }
    }
    // A still window draws nothing: the renderer's background work starts meanwhile.
    if (!_ui.DrewLastFrame()) renderer->FrameSkipped();
}

}  // namespace sv::app
