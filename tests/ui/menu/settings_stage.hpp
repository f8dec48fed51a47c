#pragma once
// The real menu scene for the settings and tutorial tests: scripted SDKs, an
// in-memory store the test fills first, and the UI's input routing, so the
// tests press what a player presses.

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "app/scenes.hpp"
#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/input/input_event.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/fake_ads_sdk.hpp"
#include "support/fake_game_services_sdk.hpp"
#include "support/test_runtime.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/common/views_manager.hpp"

namespace settings_test {

class MenuStage {
public:
    // `prepare` fills the store and scripts the SDKs before the scene loads.
    template <typename Prepare>
    MenuStage(bool landscape, Prepare&& prepare) : _rt(Screen(landscape)) {
        // This version ran before: no what's-new note over what is tested.
        _rt.Prefs().SetString(sv::StringConstants::APP_VERSION, platform::Runtime::Version());
        prepare(_rt.Prefs(), _services.Sdk());
        sv::app::RegisterScenes(_rt.Runtime());
        if (!_rt.Runtime().LoadSceneNow(std::string(sv::StringConstants::MENU_SCENE_NAME))) {
            throw std::runtime_error("MenuScene did not load");
        }
        _rt.RunFrames(1);  // the views manager starts: the start screen shows
    }
    explicit MenuStage(bool landscape = false) : MenuStage(landscape, [](auto&, auto&) {}) {}

    static testing_support::TestRuntimeOptions Screen(bool landscape) {
        testing_support::TestRuntimeOptions options;
        if (landscape) std::swap(options.width, options.height);
        return options;
    }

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
    void Click(const std::string& selector) {
        const platform::Vec2 at = At(selector);
        ui.Input().Push(platform::InputEvent::PointerDown(at));
        ui.Input().Push(platform::InputEvent::PointerUp(at));
        _rt.RunFrames(1);
    }
    void ClickAt(platform::Vec2 at) {
        ui.Input().Push(platform::InputEvent::PointerDown(at));
        ui.Input().Push(platform::InputEvent::PointerUp(at));
        _rt.RunFrames(1);
    }
    void Key(platform::Key key) {
        ui.Input().Push(platform::InputEvent::KeyDown(key));
        _rt.RunFrames(1);
    }
    // Runs frames until `done` holds (a download finishing on its worker), at most a few seconds.
    template <typename Done>
    bool RunUntil(Done&& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            _rt.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    void Advance(double seconds) { _rt.Advance(seconds); }
    platform::Runtime& Runtime() { return _rt.Runtime(); }
    platform::KeyValueStore& Prefs() { return _rt.Prefs(); }
    testing_support::FakeGameServicesSdk& Services() { return _services.Sdk(); }
    sv::Dialog* Topmost() { return sv::DialogManager::Topmost(); }

private:
    testing_support::ScopedFakeAdsSdk _ads;
    testing_support::ScopedFakeGameServicesSdk _services;
    testing_support::TestRuntime _rt;

public:
    platform::UiSystem ui{_rt.Runtime(), nullptr};
};

}  // namespace settings_test
