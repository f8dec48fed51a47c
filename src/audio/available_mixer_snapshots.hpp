#pragma once
// The mixer states the game knows by kind.

namespace sv {

enum class AvailableMixerSnapshots { Normal = 0, InDialog = 1 };

}  // namespace sv
