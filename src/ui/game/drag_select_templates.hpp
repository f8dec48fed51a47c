#pragma once
// The drag selectors the screens place:
// - the game screen's fireproof-sum selector, one target for each of rungs 1
//   to 14, labelled with the rung's sum and valued with its number, in a grid
//   whose middle cell is the token's resting place;
// - the menu's difficulty selector, "CommonGame" on the left of the token and
//   "RiskyGame" on the right.
// The drag area reaches the centre of every target; sizes come from the
// layout record.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/common/screen_layout.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

inline constexpr std::string_view kFireproofSummDragSelectName = "FireproofSummDragSelect";
inline constexpr std::string_view kDifficultyDragSelectName = "DifficultyDragSelect";
// The rungs a risky game may make fireproof.
inline constexpr int kFireproofChoiceRungs = 14;

// "DragSelectOption" + value: a target's object name.
std::string DragSelectOptionName(std::string_view value);

// The sums of rungs 1 … kFireproofChoiceRungs as the targets write them
// (from the level record; the rung numbers alone when it cannot be read).
std::vector<std::string> FireproofSummTexts();

std::unique_ptr<platform::SceneObject> BuildFireproofSummDragSelect(const ScreenLayout& layout);
// The same grid with the given target texts (the sums, as FireproofSummTexts gives them).
std::unique_ptr<platform::SceneObject> BuildFireproofSummDragSelect(const ScreenLayout& layout,
                                                                    const std::vector<std::string>& sums);
std::unique_ptr<platform::SceneObject> BuildDifficultyDragSelect(const ScreenLayout& layout);

}  // namespace sv
