#pragma once
// The build functions of the game screen's widgets: the four answer plates
// (AnswerWidget0 to AnswerWidget3, lettered A to D and pressed also by the
// keys A–D and 1–4), the question plate and the timer. The game view places
// copies of them; sizes come from the layout record.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "ui/common/screen_layout.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

inline constexpr std::string_view kGameWidgetsFolder = "Prefabs/UI/Game/";
inline constexpr int kAnswersCount = 4;
inline constexpr std::array<const char*, kAnswersCount> kAnswerLetters{"A", "B", "C", "D"};

// "AnswerWidget0" … "AnswerWidget3": the object's name, and its template's under kGameWidgetsFolder.
std::string AnswerWidgetName(int index);

std::unique_ptr<platform::SceneObject> BuildAnswerWidget(const ScreenLayout& layout, int index);
std::unique_ptr<platform::SceneObject> BuildQuestionWidget(const ScreenLayout& layout);
std::unique_ptr<platform::SceneObject> BuildGameTimerWidget(const ScreenLayout& layout);

}  // namespace sv
