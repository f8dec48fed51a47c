#pragma once
// The automation's UI commands: ui, click, drag, key and screenshot. Clicks,
// drags and keys are pushed into the UI system's input queue, so they take
// the road of the mouse and the keyboard and are blocked by what blocks them.

namespace platform {

class Automation;
class Runtime;
class UiSystem;

void RegisterUiCommands(Automation& automation, UiSystem& ui, Runtime& runtime);

}  // namespace platform
