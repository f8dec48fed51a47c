// The shimmer a target plays through the sound manager each time the token
// comes over it (a one-shot: two targets in a row are heard together).

#include <gtest/gtest.h>

#include "app/screen_table.hpp"
#include "audio/sound_fixture.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "ui/game/drag_select.hpp"
#include "ui/game/drag_select_element.hpp"
#include "ui/game/drag_select_templates.hpp"

namespace sv {
namespace {

class DragSelectSound : public audio_test::SoundStage {
protected:
    DragSelectSound() {
        SetSoundSwitch(true);
        MakeSoundManager().Init();
        platform::SceneObject& canvas = engine.World().CreateObject("Canvas");
        canvas.AddComponent<platform::Canvas>();
        root = &canvas.AddChild(BuildFireproofSummDragSelect(app::PortraitLayout(), {}));
        token = root->GetComponent<DragSelect>()->_dragSelectElement.Get();
        engine.RunFrames(1);
    }
    ~DragSelectSound() override {
        platform::SceneObject::Destroy(*root);
        engine.RunFrames(1);
    }
    void Over(const char* value) {
        token->MoveTo(platform::RectGeometry::CanvasPosition(*root->FindDescendant(DragSelectOptionName(value))));
    }

    platform::SceneObject* root = nullptr;
    DragSelectElement* token = nullptr;
};

TEST_F(DragSelectSound, EachTargetTheTokenComesOverShimmersOnce) {
    ASSERT_TRUE(token->BeginDrag());
    EXPECT_EQ(Playing(SoundGroups::PARTICLES_SHIMMERING), 0);
    Over("8");
    EXPECT_EQ(Playing(SoundGroups::PARTICLES_SHIMMERING), 1);
    Over("8");  // still over it: no second shimmer
    EXPECT_EQ(Playing(SoundGroups::PARTICLES_SHIMMERING), 1);
    Over("11");  // straight up from 8, over nothing else on the way
    EXPECT_EQ(Playing(SoundGroups::PARTICLES_SHIMMERING), 2);
    engine.Advance(audio_test::kCueSeconds + 0.5);
    EXPECT_EQ(Playing(SoundGroups::PARTICLES_SHIMMERING), 0);
}

}  // namespace
}  // namespace sv
