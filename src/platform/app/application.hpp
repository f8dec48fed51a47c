#pragma once
// The program's main loop in one place: command line, folders, store, window
// or headless run, automation, frame pacing.

#include <functional>
#include <memory>
#include <string>

#include "platform/app/command_line.hpp"
#include "platform/automation/automation.hpp"
#include "platform/render/color.hpp"

namespace platform {

class Runtime;
class UiSystem;

struct ApplicationSetup {
    std::string windowTitle;
    Color stageColor{0, 0, 0, 255};  // what the game's stage is filled with before drawing
    Color focusColor{255, 255, 255, 255};  // the frame around the control the keyboard is on
    std::string startupScene;  // built first; the automation waits for the scene after it
    std::string galleryScene;  // built instead with --gallery; the automation waits for its first frame
    // Registers the scenes and templates of the game, and any extra automation commands.
    std::function<void(Runtime&, const CommandLine&, Automation&)> registerGame;
    // What the game runs beside the UI (made once the UI is, let go before it).
    std::function<std::shared_ptr<void>(Runtime&, UiSystem&)> besideUi;
};

// Returns the process exit code.
int RunApplication(int argc, char** argv, const ApplicationSetup& setup);

}  // namespace platform
