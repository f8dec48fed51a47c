#pragma once
// A test with a canvas on a fresh engine and the UI system that routes input
// to it. The screen is 1080×1920 at canvas scale 1, so canvas (x, y) is pixel
// (x, 1920 - y); the pointer helpers take canvas points.

#include <gtest/gtest.h>

#include <string>

#include "platform/input/input_event.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/test_runtime.hpp"

namespace testing_support {

// A new child of `parent` anchored and pivoted at the parent's bottom-left, so
// that r reads directly as its position and size in the parent.
inline platform::SceneObject& ChildAt(platform::SceneObject& parent, const std::string& name, platform::Rect r) {
    platform::SceneObject& o = parent.CreateChild(name);
    o.Transform().Anchor({0, 0});
    o.Transform().pivot = {0, 0};
    o.Transform().anchoredPosition = {r.x, r.y};
    o.Transform().sizeDelta = {r.width, r.height};
    return o;
}

struct UiCanvasFixture : ::testing::Test {
    TestRuntime rt;
    platform::UiSystem ui{rt.Runtime(), nullptr};
    platform::SceneObject& canvas = rt.World().CreateObject("Canvas");

    UiCanvasFixture() { canvas.AddComponent<platform::Canvas>(); }

    static platform::Vec2 Pixel(platform::Vec2 canvasPoint) { return {canvasPoint.x, 1920 - canvasPoint.y}; }

    // An object covering canvas rect r (bottom-left anchored) under `parent`.
    static platform::SceneObject& Box(platform::SceneObject& parent, const std::string& name, platform::Rect r) {
        return ChildAt(parent, name, r);
    }

    void Down(platform::Vec2 c, int pointer = 0) {
        ui.Input().Push(platform::InputEvent::PointerDown(Pixel(c), pointer));
    }
    void Move(platform::Vec2 c, int pointer = 0) {
        ui.Input().Push(platform::InputEvent::PointerMove(Pixel(c), pointer));
    }
    void Up(platform::Vec2 c, int pointer = 0) { ui.Input().Push(platform::InputEvent::PointerUp(Pixel(c), pointer)); }
    void Frame() { rt.RunFrames(1); }
    // A press and release at c, then one frame to route them.
    void Tap(platform::Vec2 c) {
        Down(c);
        Up(c);
        Frame();
    }
};

}  // namespace testing_support
