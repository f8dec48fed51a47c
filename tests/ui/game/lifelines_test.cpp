// The five lifeline buttons as the game screen gets them from the lifelines
// manager, pressed on a canvas: each press publishes its own signal once per
// game, with the button already used when the handlers run; the menu's copy
// of a template shows the button without using it.

#include "ui/game/lifelines_manager.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/screen_table.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_lifelines.hpp"
#include "platform/log/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "platform/ui/ui_kit.hpp"
#include "support/ui_fixture.hpp"
#include "ui/game/lifeline.hpp"
#include "ui/game/lifeline_buttons.hpp"
#include "ui/game/lifeline_element.hpp"
#include "ui/game/lifeline_templates.hpp"

namespace sv {
namespace {

namespace kit = platform::kit;

// Counts each lifeline signal, and notes whether the pressed button was
// already used and non-interactive when the signal arrived.
struct SignalLog {
    std::array<int, kLifelineTypesCount> counts{};
    const Lifeline* pressed = nullptr;
    std::vector<bool> usedBeforeHandlers;

    void Note(LifelineType type) {
        ++counts[static_cast<std::size_t>(type)];
        if (pressed) usedBeforeHandlers.push_back(pressed->used && !pressed->_button->interactable);
    }
    void OnAudience(const UseAskTheAudienceLifelineSignal&) { Note(LifelineType::AudienceHelp); }
    void OnShield(const UseCanMakeMistakeSignal&) { Note(LifelineType::CanMakeMistake); }
    void OnChange(const ChangeQuestionSignal&) { Note(LifelineType::ChangeQuestion); }
    void OnFifty(const UseFiftyFiftyLifelineSignal&) { Note(LifelineType::FiftyFifty); }
    void OnFriend(const UseFriendHelpLifelineSignal&) { Note(LifelineType::FriendHelp); }
};

class LifelinesStage : public testing_support::UiCanvasFixture {
protected:
    LifelinesStage() {
        app::RegisterScreenTables(rt.Runtime());
        ServiceLocator::Initialize();
        ServiceLocator::Current().Register<EventBus>(&bus);
        bus.Subscribe<UseAskTheAudienceLifelineSignal>(&log, &SignalLog::OnAudience);
        bus.Subscribe<UseCanMakeMistakeSignal>(&log, &SignalLog::OnShield);
        bus.Subscribe<ChangeQuestionSignal>(&log, &SignalLog::OnChange);
        bus.Subscribe<UseFiftyFiftyLifelineSignal>(&log, &SignalLog::OnFifty);
        bus.Subscribe<UseFriendHelpLifelineSignal>(&log, &SignalLog::OnFriend);
    }

    platform::SceneObject& Place(std::unique_ptr<platform::SceneObject> object) {
        platform::SceneObject& placed = canvas.AddChild(std::move(object));
        kit::Place(placed, kit::Centered(layout.lifelineSize));
        return placed;
    }
    void TapObject(const platform::SceneObject& object) { Tap(platform::RectGeometry::CanvasRect(object).Center()); }
    std::array<int, kLifelineTypesCount> Only(LifelineType type, int count) const {
        std::array<int, kLifelineTypesCount> expected{};
        expected[static_cast<std::size_t>(type)] = count;
        return expected;
    }

    ScreenLayout layout;
    EventBus bus;
    SignalLog log;
};

TEST_F(LifelinesStage, EachPressPublishesItsOwnSignalOncePerGameAndShowsTheUsedLook) {
    LifelinesManager& manager = canvas.AddComponent<LifelinesManager>();
    ASSERT_EQ(LifelinesManager::Instance(), &manager);
    for (const LifelineType type : kLifelineTypes) {
        const std::string name(LifelineTypeName(type));
        SCOPED_TRACE(name);
        log = {};
        LifelinesManager::NewLifeline made = manager.GetLifeline(name);
        ASSERT_TRUE(made);
        Lifeline& lifeline = *made.lifeline;
        platform::SceneObject& button = Place(std::move(made.object));
        Frame();

        // What the menu stores, and what the game reads back.
        EXPECT_EQ(button.Name(), name);
        EXPECT_EQ(lifeline.TypeName(), name);
        ASSERT_NE(button.GetComponent<LifelineElement>(), nullptr);
        EXPECT_EQ(button.GetComponent<LifelineElement>()->getLifelineType(), name);
        EXPECT_EQ(button.GetComponent<LifelineElement>()->_lifelineType, type);
        EXPECT_EQ(LifelineTypeFromName(name), type);

        platform::Image& plate = *button.GetComponent<platform::Image>();
        EXPECT_FALSE(lifeline.used);
        EXPECT_EQ(plate.sprite, lifeline._enabledButtonBackgroundSprite);
        EXPECT_EQ(lifeline._icon->sprite, lifeline._enabledButtonIconSprite);

        log.pressed = &lifeline;
        TapObject(button);
        EXPECT_EQ(log.counts, Only(type, 1));
        EXPECT_EQ(log.usedBeforeHandlers, std::vector<bool>{true});
        EXPECT_EQ(plate.sprite, lifeline._disabledButtonBackgroundSprite);
        EXPECT_EQ(lifeline._icon->sprite, lifeline._disabledButtonIconSprite);
        EXPECT_NE(lifeline._disabledButtonIconSprite, lifeline._enabledButtonIconSprite);

        // Used for the rest of the game: neither a tap nor a key press uses it again.
        TapObject(button);
        lifeline._button->Press();
        EXPECT_EQ(log.counts, Only(type, 1));

        // The next game: usable again (twice over is the same), and usable once.
        lifeline.EnableLifeline();
        lifeline.EnableLifeline();
        EXPECT_FALSE(lifeline.used);
        EXPECT_EQ(plate.sprite, lifeline._enabledButtonBackgroundSprite);
        TapObject(button);
        TapObject(button);
        EXPECT_EQ(log.counts, Only(type, 2));
        platform::SceneObject::Destroy(button);
        Frame();
    }
}

TEST_F(LifelinesStage, TheMenusCopyOfATemplateShowsTheLifelineWithoutUsingIt) {
    platform::SceneObject* copy =
        rt.Runtime().Templates().Instantiate(LifelineTemplatePath(LifelineType::FriendHelp), canvas);
    ASSERT_NE(copy, nullptr);
    kit::Place(*copy, kit::Centered(layout.lifelineSize));
    Frame();
    int clicks = 0;
    copy->GetComponent<platform::Button>()->onClick.AddListener([&clicks] { ++clicks; }, platform::Token(&clicks));
    TapObject(*copy);
    EXPECT_EQ(clicks, 1);  // the menu's own selection hears the tap
    EXPECT_EQ(log.counts, (std::array<int, kLifelineTypesCount>{}));
    EXPECT_EQ(copy->GetComponent<LifelineElement>()->getLifelineType(), "FriendHelpLifeline");
}

TEST_F(LifelinesStage, TheManagerCopiesTheFirstMatchingTemplateAndLogsWhenThereIsNone) {
    LifelinesManager& manager = canvas.AddComponent<LifelinesManager>();
    // Two templates of one class: the first in the array is copied.
    for (const char* name : {"First", "Second"}) {
        rt.Runtime().Templates().Register<FiftyFiftyLifeline>(std::string("Test/") + name, [this, name] {
            auto object = BuildLifelineButton(layout, LifelineType::FiftyFifty);
            object->SetName(name);
            return object;
        });
    }
    manager._lifelinesTemplates = {"Test/Missing", LifelineTemplatePath(LifelineType::AudienceHelp), "Test/First",
                                   "Test/Second", LifelineTemplatePath(LifelineType::FiftyFifty)};
    LifelinesManager::NewLifeline made = manager.GetLifeline("FiftyFiftyLifeline");
    ASSERT_TRUE(made);
    EXPECT_EQ(made.object->Name(), "First");
    EXPECT_TRUE(made.lifeline->Enabled()) << "the template carries it disabled; the copy is live";

    const struct {
        std::string name;
        bool unknown;
    } missing[] = {
        {"FriendHelpLifeline", false},  // a lifeline with no template in the array
        {"fiftyFiftyLifeline", true},   // names are exact
        {"", true},
    };
    for (const auto& m : missing) {
        SCOPED_TRACE(m.name);
        platform::log::ScopedLogCapture capture;
        EXPECT_FALSE(manager.GetLifeline(m.name));
        EXPECT_EQ(capture.Count(platform::log::Level::Error), m.unknown ? 2 : 1);
        EXPECT_TRUE(capture.Contains(platform::log::Level::Error, "Inst Lifeline - object not found"));
    }
}

}  // namespace
}  // namespace sv
