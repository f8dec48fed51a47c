#pragma once
// The stand-in SDKs' overlays in the game's look and words: the house ads'
// poster and the local game services' screens.

namespace sv::app {

void InstallSdkPresentation();

}  // namespace sv::app
