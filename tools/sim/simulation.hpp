#pragma once
// One run of the simulator: a whole engine on a virtual clock with the store,
// the question rotation and the local game services in the user folder, the
// local house ads, the real game scene, and the bot playing the games one
// after another through the scene's bus. The clock jumps straight to the next
// moment something is due (a routine's wait or the bot's next action)
// instead of running every frame in between.

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "sim_options.hpp"

namespace sim {

// A run that could not be played to its end; the text says why.
class SimError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An option that does not fit the game's data (an unknown collection, a rung
// the level does not have).
class OptionError : public SimError {
public:
    using SimError::SimError;
};

// Plays the games and returns the summary. Throws SimError.
nlohmann::ordered_json RunSimulation(const SimOptions& options);

}  // namespace sim
