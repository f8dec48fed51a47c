#pragma once
// The game view's template: the stage, the buttons to leave, to stop with
// the money and to open the ladder of sums, the places of the three lifeline
// buttons and of the timer, and the column of the question with its answers
// and of the fireproof-sum selector with its heading. Where every block sits
// comes from the layout record (ScreenLayout::gameView), so portrait and
// landscape differ by numbers only.

#include <memory>

#include "ui/common/screen_layout.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

std::unique_ptr<platform::SceneObject> BuildGameView(const ScreenLayout& layout);

}  // namespace sv
