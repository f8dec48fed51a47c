// The game screen's side dialogs as the game scene keeps them, driven through
// the scene's bus and input on the virtual clock: the audience's shares, the
// chat's groups and its emptying, what closing each one tells the game, the
// ladder's markers and fireproof rungs through a game and the next, and that
// an unopened dialog lets the pointer through to the game screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/gui_holder_builder.hpp"
#include "app/screen_table.hpp"
#include "audio/sound_fixture.hpp"
#include "core/gui_holder.hpp"
#include "core/signals_game.hpp"
#include "core/signals_lifelines.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/game/ask_friend_aside_dialog.hpp"
#include "ui/game/ask_the_audience_aside_dialog.hpp"
#include "ui/game/progress_list_aside_dialog.hpp"

namespace sv {
namespace {

class AsideGameDialogs : public audio_test::SoundStage {
protected:
    AsideGameDialogs() {
        MakeSoundManager().Init();
        holder = &app::BuildGuiHolder(engine.World(), "GUIHolder", {.active = true});
        ServiceLocator::Current().Register<GUIHolder>(holder);
        app::RegisterScreenTables(engine.Runtime());
        DialogManager::ClearSavedDialogs();
        bus.Subscribe<CloseLifelineDialogSignal>(this, &AsideGameDialogs::OnClosed, 0);
        engine.RunFrames(1);
    }
    ~AsideGameDialogs() override {
        bus.Unsubscribe<CloseLifelineDialogSignal>(this, &AsideGameDialogs::OnClosed);
        DialogManager::ClearSavedDialogs();
    }

    void OnClosed(const CloseLifelineDialogSignal&) { ++closedSignals; }
    void Frames(double seconds) { engine.Advance(seconds); }
    void Tap(platform::Vec2 at) {
        ui.Input().Push(platform::InputEvent::PointerDown(at));
        ui.Input().Push(platform::InputEvent::PointerUp(at));
        Frames(1.0 / 60);
    }
    void Escape() {
        ui.Input().Push(platform::InputEvent::KeyDown(platform::Key::Escape));
        Frames(1.0 / 60);
    }
    static void Press(platform::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }

    // The groups of the open chat, in order, each as its bubbles' texts.
    struct Group {
        std::string name;
        std::vector<std::string> bubbles;
        bool operator==(const Group&) const = default;
    };
    static std::vector<Group> Chat(const AskFriendAsideDialog& chat) {
        std::vector<Group> groups;
        for (const auto& group : chat._messagesContainer.Get()->Children()) {
            if (!group->ActiveSelf()) continue;  // on its way out
            Group g{group->Name(), {}};
            for (const auto& bubble : group->Child(0)->Children()) {
                if (auto* text = bubble->GetComponentInChildren<platform::Text>(true)) g.bubbles.push_back(text->text);
            }
            groups.push_back(std::move(g));
        }
        return groups;
    }

    static Messages Said(std::vector<std::string> texts, Sender sender) {
        std::vector<Message> messages;
        for (auto& t : texts) messages.emplace_back(std::move(t), sender, 0.0f);
        return Messages(std::move(messages), sender);
    }

    // The marker of each row: 'c' current, 'p' passed, '.' none; and 'F' or '.' for fireproof.
    static std::string Markers(const ProgressListAsideDialog& list) {
        std::string out;
        for (int rung = 1; rung <= 15; ++rung) {
            const ProgressListUIElement& row = *list.Row(rung);
            const platform::Image& point = *row._questionNumberPoint.Get();
            const std::string& sprite = point.sprite.Name();
            out += !point.Enabled() ? '.' : sprite == row._questionPointCurrent.Name() ? 'c'
                                            : sprite == row._questionPointPassed.Name() ? 'p' : '?';
        }
        return out;
    }
    static std::string Fireproof(const ProgressListAsideDialog& list) {
        std::string out;
        for (int rung = 1; rung <= 15; ++rung) {
            const ProgressListUIElement& row = *list.Row(rung);
            const bool gold = row._questionSummText.Get()->color == row._fireproofSummColor &&
                              row._questionNumberText.Get()->color == row._fireproofSummColor;
            const bool shield = row._fireproofMark.Get()->ActiveSelf();
            out += gold && shield ? 'F' : !gold && !shield ? '.' : '?';
        }
        return out;
    }

    GUIHolder* holder = nullptr;
    platform::UiSystem ui{engine.Runtime(), nullptr};
    int closedSignals = 0;
};

TEST_F(AsideGameDialogs, TheAudienceShowsEachShareAsATextAndABarOfAHundred) {
    auto* audience = DialogManager::ShowDialog<AskTheAudienceAsideDialog>();
    ASSERT_NE(audience, nullptr);
    audience->Show(std::vector<int>{70, 10, 15, 5});
    Frames(1.0);
    const platform::Text* labels[] = {audience->_aPercentsText.Get(), audience->_bPercentsText.Get(),
                                      audience->_cPercentsText.Get(), audience->_dPercentsText.Get()};
    const char* texts[] = {"70%", "10%", "15%", "5%"};
    const float values[] = {70, 10, 15, 5};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(labels[i], nullptr);
        EXPECT_EQ(labels[i]->text, texts[i]);
        const platform::Slider* bar = audience->_sliders[static_cast<std::size_t>(i)].Get();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->maxValue, 100.0f);
        EXPECT_EQ(bar->Value(), values[i]);
        EXPECT_FALSE(bar->IsInteractable()) << "the player cannot drag a share";
    }
    // A second vote in the same scene replaces the first.
    audience->Close();
    Frames(1.0);
    audience->Show(std::vector<int>{0, 100, 0, 0});
    EXPECT_EQ(audience->_bPercentsText.Get()->text, "100%");
    EXPECT_EQ(audience->_sliders[0].Get()->Value(), 0.0f);
}

TEST_F(AsideGameDialogs, AChatStacksOneGroupPerBlockInOrderAndLeavesOutAnUnknownSender) {
    auto* chat = DialogManager::ShowDialog<AskFriendAsideDialog>();
    ASSERT_NE(chat, nullptr);
    chat->Show("Бабушка Нина", platform::Sprite("friends/grandmother"),
               {Said({"Алло, внучок?", "Слушаю тебя"}, Sender::friend_), Said({"Бабушка, помоги!"}, Sender::me),
                Said({"Лишнее"}, static_cast<Sender>(7)), Said({"Это Рим, милый"}, Sender::friend_)});
    EXPECT_EQ(chat->_friendName.Get()->text, "Бабушка Нина");
    EXPECT_EQ(chat->_friendPhoto.Get()->sprite.Name(), "friends/grandmother");
    const std::vector<Group> expected{{"FriendMessagesContainer", {"Алло, внучок?", "Слушаю тебя"}},
                                      {"MineMessagesContainer", {"Бабушка, помоги!"}},
                                      {"FriendMessagesContainer", {"Это Рим, милый"}}};
    EXPECT_EQ(Chat(*chat), expected);
    Frames(1.0);
    EXPECT_TRUE(chat->IsOpen());
}

TEST_F(AsideGameDialogs, ASecondChatInTheSameGameShowsOnlyItself) {
    auto* chat = DialogManager::ShowDialog<AskFriendAsideDialog>();
    chat->Show("Капитан Семён", platform::Sprite("friends/captain"),
               {Said({"Первый"}, Sender::me), Said({"Ответ"}, Sender::friend_)});
    Frames(1.0);
    chat->Close();
    Frames(1.0);
    EXPECT_FALSE(chat->Object().ActiveSelf()) << "kept, hidden after closing";
    EXPECT_TRUE(Chat(*chat).empty()) << "the chat empties once it has slid away";
    ASSERT_EQ(DialogManager::ShowDialog<AskFriendAsideDialog>(), chat);
    chat->Show("Шеф-повар Жорж", platform::Sprite("friends/chef"), {Said({"Второй"}, Sender::me)});
    EXPECT_EQ(Chat(*chat), (std::vector<Group>{{"MineMessagesContainer", {"Второй"}}}));
    EXPECT_EQ(chat->_friendName.Get()->text, "Шеф-повар Жорж");
}

// Closing the chat resumes the question timer (one signal for one opening,
// however the player closes it); closing the audience resumes nothing.
TEST_F(AsideGameDialogs, OnlyClosingTheChatTellsTheGameAndOnlyOnce) {
    struct Case {
        const char* name;
        bool chat;
        int way;  // 0 the close button, 1 a tap beside the strip, 2 Escape
        int signals;
    };
    const Case cases[] = {
        {"chat, button", true, 0, 1},     {"chat, tap beside", true, 1, 1},     {"chat, Escape", true, 2, 1},
        {"audience, button", false, 0, 0}, {"audience, tap beside", false, 1, 0}, {"audience, Escape", false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closedSignals = 0;
        Dialog* dialog = nullptr;
        platform::Button* close = nullptr;
        if (c.chat) {
            auto* chat = DialogManager::ShowDialog<AskFriendAsideDialog>();
            chat->Show("Таксист Михалыч", platform::Sprite("friends/taxi_driver"), {Said({"Ну?"}, Sender::friend_)});
            dialog = chat;
            close = chat->_closeButton.Get();
        } else {
            auto* audience = DialogManager::ShowDialog<AskTheAudienceAsideDialog>();
            audience->Show(std::vector<int>{25, 25, 25, 25});
            dialog = audience;
            close = audience->_closeButton.Get();
        }
        Frames(1.0);
        ASSERT_TRUE(dialog->IsOpen());
        switch (c.way) {
            case 0: Press(close); break;
            case 1: Tap({1060, 960}); break;  // beside a strip on the left
            default: Escape(); break;
        }
        // A second close while it slides away, and one after, change nothing.
        dialog->Close();
        Frames(1.0);
        EXPECT_FALSE(dialog->IsOnShow());
        dialog->Close();
        EXPECT_EQ(closedSignals, c.signals);
    }
}

TEST_F(AsideGameDialogs, TheLadderMarksTheRungBeingPlayedAndThoseClimbedWhetherOpenOrNot) {
    auto* list = DialogManager::ShowDialog<ProgressListAsideDialog>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Markers(*list), "...............");
    for (int n = 1; n <= 5; ++n) bus.Invoke(ShowQuestionSignal(n, nullptr));
    EXPECT_EQ(Markers(*list), "ppppc..........");
    // A replaced question keeps its rung; opening the list changes nothing.
    bus.Invoke(ShowQuestionSignal(5, nullptr));
    list->Show();
    Frames(1.0);
    EXPECT_EQ(Markers(*list), "ppppc..........");
    // A rung the ladder does not have has no row to mark.
    bus.Invoke(ShowQuestionSignal(0, nullptr));
    EXPECT_EQ(Markers(*list), "ppppc..........");
    // The rows carry the level's numbers and sums.
    EXPECT_EQ(list->Row(1)->_questionNumberText.Get()->text, "1");
    EXPECT_EQ(list->Row(15)->_questionSummText.Get()->PlainText().rfind("1\u00A0000\u00A0000", 0), 0u)
        << list->Row(15)->_questionSummText.Get()->text;
}

TEST_F(AsideGameDialogs, ARiskyGameColoursItsChosenRungAndTheLastAndTheNextGameStartsClean) {
    auto* list = DialogManager::ShowDialog<ProgressListAsideDialog>();
    EXPECT_EQ(Fireproof(*list), "..............F") << "the last rung always looks fireproof";
    bus.Invoke(ScoreControllerReadySignal({7}));
    bus.Invoke(ShowQuestionSignal(1, nullptr));
    bus.Invoke(ShowQuestionSignal(2, nullptr));
    EXPECT_EQ(Fireproof(*list), "......F.......F");
    bus.Invoke(GameStopSignal());
    EXPECT_EQ(Fireproof(*list), "..............F");
    EXPECT_EQ(Markers(*list), "...............");
    // The next game, a common one, with the level's standard rungs.
    bus.Invoke(ScoreControllerReadySignal({5, 10}));
    EXPECT_EQ(Fireproof(*list), "....F....F....F");
}

TEST_F(AsideGameDialogs, TheLadderStopsListeningWhenItGoes) {
    auto* list = DialogManager::ShowDialog<ProgressListAsideDialog>();
    platform::SceneObject::Destroy(list->Object());
    engine.RunFrames(1);
    // Under the sanitizers a handler left on the bus would be a use after free.
    bus.Invoke(ShowQuestionSignal(3, nullptr));
    bus.Invoke(ScoreControllerReadySignal({5}));
    bus.Invoke(GameStopSignal());
    EXPECT_NE(DialogManager::ShowDialog<ProgressListAsideDialog>(), nullptr);
}

// The game screen makes all three when it starts: until each first opens, it
// lies unseen beside the screen's edge and must not take the player's taps.
TEST_F(AsideGameDialogs, UnopenedDialogsLetTapsThroughToTheGameScreen) {
    platform::SceneObject& screen = engine.World().CreateObject("GameScreen");
    screen.AddComponent<platform::Canvas>().referenceResolution = {1080, 1920};
    platform::Button& button = platform::kit::TextButton(screen, "UnderButton", "", {.background = {.raycastTarget = true}});
    int presses = 0;
    button.onClick.AddListener([&presses] { ++presses; });
    DialogManager::ShowDialog<ProgressListAsideDialog>();
    DialogManager::ShowDialog<AskTheAudienceAsideDialog>();
    DialogManager::ShowDialog<AskFriendAsideDialog>();
    engine.RunFrames(1);
    for (const platform::Vec2 at : {platform::Vec2{20, 960}, platform::Vec2{540, 960}, platform::Vec2{1060, 960}}) {
        Tap(at);
    }
    EXPECT_EQ(presses, 3);
    // Once open and closed again, the ladder is out of the way too.
    auto* list = DialogManager::ShowDialog<ProgressListAsideDialog>();
    list->Show();
    Frames(1.0);
    Tap({20, 960});  // beside it: closes it, does not reach the screen
    EXPECT_EQ(presses, 3);
    Frames(1.0);
    Tap({1060, 960});
    EXPECT_EQ(presses, 4);
}

// QA's automation finds the dialogs' parts by the names of the fields that
// point at them, in both orientations.
TEST_F(AsideGameDialogs, EachDialogNamesItsPartsAfterTheirFields) {
    for (const auto orientation : {platform::ScreenOrientation::Portrait, platform::ScreenOrientation::LandscapeLeft}) {
        SCOPED_TRACE(orientation == platform::ScreenOrientation::Portrait ? "portrait" : "landscape");
        engine.Runtime().GetScreen().SetOrientation(orientation);
        DialogManager::ClearSavedDialogs();
        auto* audience = DialogManager::ShowDialog<AskTheAudienceAsideDialog>();
        auto* chat = DialogManager::ShowDialog<AskFriendAsideDialog>();
        auto* list = DialogManager::ShowDialog<ProgressListAsideDialog>();
        const std::pair<const platform::SceneObject*, const char*> parts[] = {
            {&audience->_aPercentsText.Get()->Object(), "APercentsText"},
            {&audience->_dPercentsText.Get()->Object(), "DPercentsText"},
            {&audience->_closeButton.Get()->Object(), "CloseButton"},
            {&chat->_friendName.Get()->Object(), "FriendName"},
            {&chat->_friendPhoto.Get()->Object(), "FriendPhoto"},
            {chat->_messagesContainer.Get(), "MessagesContainer"},
            {&chat->_closeButton.Get()->Object(), "CloseButton"},
            {&list->_closeButton.Get()->Object(), "CloseButton"},
            {&list->Row(1)->_questionSummText.Get()->Object(), "QuestionSummText0"},
            {&list->Row(15)->_questionNumberText.Get()->Object(), "QuestionNumberText14"},
        };
        for (const auto& [object, name] : parts) EXPECT_EQ(object->Name(), name);
        EXPECT_EQ(list->_progressListUIElements.size(), 15u);
        for (int rung = 1; rung <= 15; ++rung) EXPECT_NE(list->Row(rung), nullptr) << rung;
        for (Dialog* d : {static_cast<Dialog*>(audience), static_cast<Dialog*>(chat), static_cast<Dialog*>(list)}) {
            platform::SceneObject::Destroy(d->Object());
        }
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace sv
