// The window backend on SDL's dummy video driver: its events become the
// run's input events (the road the automation's synthetic ones take too),
// resizes become the game's screen, and a press on a button clicks it.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/input/input_queue.hpp"
#include "platform/render/sdl/sdl_window.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/test_runtime.hpp"

namespace {

using namespace platform;

void PushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

testing_support::TestRuntimeOptions SmallScreen() {
    testing_support::TestRuntimeOptions o;
    o.width = 270;
    o.height = 480;
    return o;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            window = std::make_unique<SdlWindow>("test", 270, 480, false, SV_TEST_DATA_DIR);
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no video driver here: " << e.what();
        }
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    std::vector<InputEvent> Drain() {
        window->PollEvents(env.Runtime(), queue);
        std::vector<InputEvent> out;
        while (!queue.Empty()) out.push_back(queue.Pop());
        return out;
    }

    testing_support::TestRuntime env{SmallScreen()};
    std::unique_ptr<SdlWindow> window;
    InputQueue queue;
};

TEST_F(WindowTest, MouseTouchAndKeysBecomeInputEventsInOutputPixels) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    PushMouse(SDL_MOUSEBUTTONUP, 30, 40);
    PushMouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID);  // SDL's copy of a touch: the touch itself counts
    PushKey(SDLK_F11);
    PushKey(SDLK_a, true);  // a held key repeating presses nothing more
    PushKey(SDLK_KP_ENTER);
    PushKey(SDLK_l);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);

    const std::vector<InputEvent> got = Drain();
    const float ppp = window->GetRenderer().PixelsPerPoint();
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(got[0].position, (Vec2{10 * ppp, 20 * ppp}));
    EXPECT_EQ(got[0].pointerId, 0);
    EXPECT_EQ(got[1].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(got[1].position, (Vec2{30 * ppp, 40 * ppp}));
    EXPECT_EQ(got[2].key, Key::F11);
    EXPECT_EQ(got[3].key, Key::Return);
    EXPECT_EQ(got[4].key, Key::L);
    EXPECT_EQ(got[5].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(got[5].pointerId, 1);  // touches count from 1
    EXPECT_EQ(got[5].position, (Vec2{window->GetRenderer().Width() * 0.5f, window->GetRenderer().Height() * 0.25f}));
}

TEST_F(WindowTest, AResizedWindowIsTheGamesNewScreen) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 360;
    e.window.data2 = 640;
    SDL_PushEvent(&e);
    Drain();
    EXPECT_EQ(env.Runtime().GetScreen().Width(), 360);
    EXPECT_EQ(env.Runtime().GetScreen().Height(), 640);
}

TEST_F(WindowTest, AMouseClickOnAButtonClicksItThroughTheUi) {
    UiSystem ui(env.Runtime(), &window->GetRenderer());
    SceneObject& canvas = env.World().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& object = canvas.CreateChild("Button");
    object.Transform().sizeDelta = {400, 200};  // the middle of the canvas
    object.AddComponent<Image>();
    auto& button = object.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    env.RunFrames(1);

    int w = 0, h = 0;
    window->Size(w, h);
    PushMouse(SDL_MOUSEBUTTONDOWN, w / 2, h / 2);
    PushMouse(SDL_MOUSEBUTTONUP, w / 2, h / 2);
    window->PollEvents(env.Runtime(), ui.Input());
    env.RunFrames(1);
    EXPECT_EQ(clicks, 1);

    PushMouse(SDL_MOUSEBUTTONDOWN, 2, 2);  // a corner, outside the button
    PushMouse(SDL_MOUSEBUTTONUP, 2, 2);
    window->PollEvents(env.Runtime(), ui.Input());
    env.RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
