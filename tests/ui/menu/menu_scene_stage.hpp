#pragma once
// The real menu scene for the menu's tests: scripted SDKs, an in-memory
// store, and the UI's input routing, so the tests press what a player
// presses. A stage fills the store first, then loads the scene (LoadMenu)
// and runs the frame that shows the start screen.

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "app/scenes.hpp"
#include "core/string_constants.hpp"
#include "platform/input/input_event.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/fake_ads_sdk.hpp"
#include "support/fake_game_services_sdk.hpp"
#include "support/test_runtime.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/common/views_manager.hpp"

namespace menu_test {

class MenuSceneStage {
public:
    static testing_support::TestRuntimeOptions Screen(bool landscape) {
        testing_support::TestRuntimeOptions options;
        if (landscape) std::swap(options.width, options.height);
        return options;
    }

    // The middle of a visible control, as the automation finds it.
    platform::Vec2 At(const std::string& selector) {
        std::string error;
        auto element = ui.Find(selector, true, error);
        if (!element) throw std::runtime_error(selector + ": " + error);
        return element->center;
    }
    bool CanPress(const std::string& selector) {
        std::string error;
        return ui.Find(selector, true, error).has_value();
    }
    void Click(const std::string& selector) { ClickAt(At(selector)); }
    void ClickAt(platform::Vec2 at) {
        ui.Input().Push(platform::InputEvent::PointerDown(at));
        ui.Input().Push(platform::InputEvent::PointerUp(at));
        RunFrame();
    }
    void Key(platform::Key key) {
        ui.Input().Push(platform::InputEvent::KeyDown(key));
        RunFrame();
    }
    // Runs frames until `done` holds (a download finishing on its worker), at most a few seconds.
    template <typename Done>
    bool RunUntil(Done&& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    void Advance(double seconds) { _rt.Advance(seconds); }
    platform::Runtime& Runtime() { return _rt.Runtime(); }
    platform::KeyValueStore& Prefs() { return _rt.Prefs(); }
    testing_support::FakeGameServicesSdk& Services() { return _services.Sdk(); }
    sv::Dialog* Topmost() { return sv::DialogManager::Topmost(); }

protected:
    explicit MenuSceneStage(bool landscape) : _rt(Screen(landscape)) {}

    void LoadMenu() {
        sv::app::RegisterScenes(_rt.Runtime());
        if (!_rt.Runtime().LoadSceneNow(std::string(sv::StringConstants::MENU_SCENE_NAME))) {
            throw std::runtime_error("MenuScene did not load");
        }
    }
    void RunFrame() { _rt.RunFrames(1); }

private:
    testing_support::ScopedFakeAdsSdk _ads;
    testing_support::ScopedFakeGameServicesSdk _services;
    testing_support::TestRuntime _rt;

public:
    platform::UiSystem ui{_rt.Runtime(), nullptr};
};

}  // namespace menu_test
