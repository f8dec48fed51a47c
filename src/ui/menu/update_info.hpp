#pragma once
// Finds out, each time the start screen shows, whether the game was updated
// since it last ran, and says so with AppUpdatedSignal. The version the game
// ran last is stored under "appVersion".
//
//   no stored version, no sound setting   a fresh installation: store, nothing to tell
//   no stored version, a sound setting    an older version that stored no version: updated
//   a stored version unlike this one      updated
//   this version                          nothing
//
// (The sound setting is written only when the player switches sound, so its
// presence means the game has been played before.)

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class UpdateInfo : public platform::Named<UpdateInfo, platform::Component> {
public:
    void CheckUpdate();

private:
    void ShowUpdateDialog();
};

}  // namespace sv
