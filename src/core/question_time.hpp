#pragma once
// How long the player has for a question in a timed game, whatever the
// level's own timer says: the countdown counts it and the timer shows it
// before the first tick.

namespace sv {

inline constexpr int kQuestionTimeSeconds = 30;

}  // namespace sv
