// Constructors whose parameters could be swapped unnoticed: several fields of
// one type, or fields whose order differs from what a reader might guess.
#include "core/signals.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "content/level_data.hpp"

namespace sv {
namespace {

TEST(SignalsTest, ConstructorsTakeTheFieldsInOrder) {
    const HideTwoWrongAnswersSignal hide(1, 3);
    EXPECT_EQ(hide.hideAnswerID1, 1);
    EXPECT_EQ(hide.hideAnswerID2, 3);

    const ReachMilestoneSignal milestone("RiskyGame", 10);
    EXPECT_EQ(milestone.GameHardness, "RiskyGame");
    EXPECT_EQ(milestone.CurrentQuestionNumber, 10);

    auto level = std::make_shared<LevelData>();
    const WinGameSignal win("CommonGame", level, 2, true);
    EXPECT_EQ(win.GameHardness, "CommonGame");
    EXPECT_EQ(win.LevelData, level);
    EXPECT_EQ(win.UsedLifelinesCounter, 2);
    EXPECT_TRUE(win.IsTimer);

    const GameThemeSelectedSignal selected(2, "music");
    EXPECT_EQ(selected.GameCoverIndex, 2);
    EXPECT_EQ(selected.GameCoverName, "music");
}

TEST(SignalsTest, ChatRecordsKeepSenderAndOrder) {
    const Messages block({Message("Привет!", Sender::me, 0.0f), Message("Слушаю", Sender::friend_, 0.5f)},
                         Sender::friend_);
    EXPECT_EQ(block.sender, Sender::friend_);
    ASSERT_EQ(block.messages.size(), 2u);
    EXPECT_EQ(block.messages[1].messageText, "Слушаю");
    EXPECT_EQ(block.messages[1].typingTime, 0.5f);
    EXPECT_EQ(static_cast<int>(Sender::friend_), 1);
}

}  // namespace
}  // namespace sv
