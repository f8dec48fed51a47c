#pragma once
// The trial games left of a collection that is being tried: "3 пробных
// попытки". The game-over view and the collection wheel place it and give it
// the number.

#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class Text;
}

namespace sv {

// The number, a space and the Russian plural of "пробная попытка" for 0 to
// 10; past that (and below 0) the number and the space alone.
std::string TryingAttemptsText(int attemptsAmount);

class GameCollectionTryingAttemptsElement
    : public platform::Named<GameCollectionTryingAttemptsElement, platform::Component> {
public:
    platform::WeakRef<platform::Text> _tryingAttemptsText;

    void SetAttemptsAmount(int attemptsAmount);
};

}  // namespace sv
