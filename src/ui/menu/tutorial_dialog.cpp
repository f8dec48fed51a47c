#include "ui/menu/tutorial_dialog.hpp"

#include "core/convert_utils.hpp"
#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/ui/slider.hpp"
#include "platform/video/clip_player.hpp"
#include "ui/common/dialog_manager.hpp"

namespace sv {

namespace {

using sc = StringConstants;
platform::KeyValueStore& Prefs() { return platform::Runtime::Current().Prefs(); }

bool LandscapeStored() { return ConvertUtils::intToBool(Prefs().GetInt(sc::SETTINGS_SCREEN_ORIENTATION, 0)); }

template <typename T>
void ShowTutorial() {
    if (T* dialog = DialogManager::ShowDialog<T>()) dialog->Show();
}

}  // namespace

void TutorialDialog::Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) {
    Dialog::Init(modalsHolder, blackTint);
    if (platform::Slider* progress = _playerPorgressSlider.Get()) progress->SetValue(0.0f, false);
}

void TutorialDialog::Update() {
    platform::ClipPlayer* player = _videoPlayer.Get();
    platform::Slider* progress = _playerPorgressSlider.Get();
    if (!player || !progress || !player->IsPlaying()) return;
    const float length = player->Length();
    if (length > 0.0f) progress->SetValue(player->Time() / length, false);
}

void TutorialDialog::MarkSeen(std::string_view tutorialName) { Prefs().SetInt(TutorialKey(tutorialName), 1); }

void TutorialSelectCollectionDialog::BeforeHide() { MarkSeen(sc::TUTORIAL_SELECT_GAME_COLLECTION); }
void TutorialSelectCollectionDialogPortrait::BeforeHide() { MarkSeen(sc::TUTORIAL_SELECT_GAME_COLLECTION); }
void TutorialSelectLifelinesDialog::BeforeHide() { MarkSeen(sc::TUTORIAL_SELECT_LIFELINES); }
void TutorialSelectLifelinesDialogPortrait::BeforeHide() { MarkSeen(sc::TUTORIAL_SELECT_LIFELINES); }

std::string TutorialKey(std::string_view tutorialName) {
    return std::string(sc::TUTORIAL) + std::string(tutorialName);
}

bool TutorialSeen(std::string_view tutorialName) { return Prefs().GetInt(TutorialKey(tutorialName), 0) != 0; }

void ShowSelectCollectionTutorial() {
    if (LandscapeStored()) {
        ShowTutorial<TutorialSelectCollectionDialog>();
    } else {
        ShowTutorial<TutorialSelectCollectionDialogPortrait>();
    }
}

void ShowSelectLifelinesTutorial() {
    if (LandscapeStored()) {
        ShowTutorial<TutorialSelectLifelinesDialog>();
    } else {
        ShowTutorial<TutorialSelectLifelinesDialogPortrait>();
    }
}

}  // namespace sv
