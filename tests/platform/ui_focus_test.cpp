// The keyboard focus: Tab and Shift+Tab walk the controls the pointer could
// reach, in draw order; Return and Space press the focused one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "support/ui_fixture.hpp"

namespace {

using namespace platform;
using testing_support::UiCanvasFixture;

struct FocusTest : UiCanvasFixture {
    std::vector<std::string> pressed;

    Button& MakeButton(SceneObject& parent, const std::string& name, Rect r) {
        SceneObject& o = Box(parent, name, r);
        o.AddComponent<Image>();
        auto& b = o.AddComponent<Button>();
        b.onClick.AddListener([this, name] { pressed.push_back(name); });
        return b;
    }
    void Key(platform::Key key) {
        ui.Input().Push(InputEvent::KeyDown(key));
        Frame();
    }
    std::string FocusName() const { return ui.Focused() ? ui.Focused()->Name() : "none"; }
};

TEST_F(FocusTest, TabWalksReachableControlsInDrawOrderAndReturnPressesTheFocusedOne) {
    MakeButton(canvas, "First", {100, 1500, 300, 100});
    MakeButton(canvas, "Second", {100, 1300, 300, 100}).interactable = false;  // skipped
    MakeButton(canvas, "Third", {100, 1100, 300, 100});
    MakeButton(canvas, "Tap area", {0, 0, 1080, 200}).focusable = false;  // catches taps only
    Frame();

    const std::vector<std::pair<platform::Key, std::string>> steps = {
        {Key::Tab, "First"},     {Key::Tab, "Third"},     {Key::Tab, "First"},  // round again
        {Key::BackTab, "Third"}, {Key::BackTab, "First"},
    };
    for (const auto& [key, focus] : steps) {
        Key(key);
        EXPECT_EQ(FocusName(), focus);
    }
    Key(Key::Return);
    Key(Key::Tab);
    Key(Key::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"First", "Third"}));
}

TEST_F(FocusTest, WhatADimmingLayerCoversIsSkippedAndAFocusUnderItIsNotPressed) {
    MakeButton(canvas, "Page", {100, 1500, 300, 100});
    Key(Key::Tab);
    ASSERT_EQ(FocusName(), "Page");

    // A dialog opens over the page: a blocking layer and its own button.
    SceneObject& dim = Box(canvas, "Dim", {0, 0, 1080, 1920});
    dim.AddComponent<Image>();
    MakeButton(canvas, "DialogButton", {400, 900, 300, 100});
    Frame();
    Key(Key::Return);
    EXPECT_TRUE(pressed.empty()) << "the page's button lies under the dimming layer";
    Key(Key::Tab);
    EXPECT_EQ(FocusName(), "DialogButton");
    Key(Key::Tab);
    EXPECT_EQ(FocusName(), "DialogButton") << "the page is out of reach";

    // The dialog goes: the page is reachable again.
    SceneObject::Destroy(dim);
    SceneObject::Destroy(*canvas.FindChild("DialogButton"));
    Frame();
    Key(Key::Tab);
    EXPECT_EQ(FocusName(), "Page");
}

}  // namespace
