#pragma once
// The offer of five trial games of a collection for a rewarded video. It
// shows the button that fits the ads' state when it opens and follows that
// state while open: no ads at all (no internet) -> the message and no button;
// ads up, video still loading -> the spinning Loading button; a video ready
// -> Yes. Yes starts the video and closes the dialog; the attempts are
// granted by whoever hears RewardTryingAttemptsSignal. A centred dialog,
// destroyed after closing: it listens from its Show to its teardown.

#include "core/subscriptions.hpp"
#include "platform/scene/handle.hpp"
#include "ui/common/dialog.hpp"

namespace platform {
class Button;
class SceneObject;
}  // namespace platform

namespace sv {

class AdsController;
class EventBus;
struct AdsInitializedSignal;
struct RewardedVideoLoadedSignal;

class TryCollectionDialog : public platform::Named<TryCollectionDialog, Dialog> {
public:
    platform::WeakRef<platform::SceneObject> _messageNoInternet;
    platform::WeakRef<platform::Button> _buttonLoading;
    platform::WeakRef<platform::Button> _buttonYes;
    platform::WeakRef<platform::Button> _buttonNo;  // closes the dialog, as a tap beside it does

    void Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) override;
    void Show() override;

protected:
    void OnDestroy() override;

private:
    void AnswerYes();
    void OnAdsInitialized(const AdsInitializedSignal& signal);
    void OnRewardedVideoLoaded(const RewardedVideoLoadedSignal& signal);
    // One of the three states, then the layout rebuilt.
    void ShowNoInternet();
    void ShowLoading();
    void ShowYes();

    EventBus* _eventBus = nullptr;
    AdsController* _adsController = nullptr;
    Subscriptions _listeners;  // the buttons, from Init
    Subscriptions _signals;    // the ads' state, from Show
};

}  // namespace sv
