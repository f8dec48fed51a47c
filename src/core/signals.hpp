#pragma once
// Every signal of the game, by area.

#include "core/signals_common.hpp"
#include "core/signals_game.hpp"
#include "core/signals_lifelines.hpp"
#include "core/signals_menu.hpp"
