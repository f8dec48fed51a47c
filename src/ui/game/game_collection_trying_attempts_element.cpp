#include "ui/game/game_collection_trying_attempts_element.hpp"

#include "platform/ui/text.hpp"

namespace sv {

namespace {

std::string PluralForm(int n) {
    if (n == 1) return "пробная попытка";
    if (n >= 2 && n <= 4) return "пробных попытки";
    if (n == 0 || (n >= 5 && n <= 10)) return "пробных попыток";
    return "";
}

}  // namespace

std::string TryingAttemptsText(int attemptsAmount) {
    return std::to_string(attemptsAmount) + " " + PluralForm(attemptsAmount);
}

void GameCollectionTryingAttemptsElement::SetAttemptsAmount(int attemptsAmount) {
    if (platform::Text* text = _tryingAttemptsText.Get()) text->text = TryingAttemptsText(attemptsAmount);
}

}  // namespace sv
