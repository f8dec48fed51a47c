#include "ui/game/try_collection_dialog.hpp"

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_common.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_kit.hpp"
#include "services/ad_rewards.hpp"
#include "services/ads_controller.hpp"

namespace sv {

using platform::kit::SetShown;

void TryCollectionDialog::Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) {
    Dialog::Init(modalsHolder, blackTint);
    auto& registry = ServiceLocator::Current();
    _eventBus = registry.Get<EventBus>();
    _adsController = registry.Get<AdsController>();
    if (platform::Button* yes = _buttonYes.Get()) {
        _listeners.Listen(*yes, &platform::Button::onClick, [this] { AnswerYes(); });
    }
    if (platform::Button* no = _buttonNo.Get()) {
        _listeners.Listen(*no, &platform::Button::onClick, [this] { Close(); });
    }
}

void TryCollectionDialog::Show() {
    _signals.Clear();  // a second Show listens once, not twice
    if (_eventBus) {
        _signals.Subscribe<AdsInitializedSignal>(*_eventBus, this, &TryCollectionDialog::OnAdsInitialized, 0);
        _signals.Subscribe<RewardedVideoLoadedSignal>(*_eventBus, this, &TryCollectionDialog::OnRewardedVideoLoaded, 0);
    }
    if (!_adsController || !_adsController->IsAdsInitialized()) {
        ShowNoInternet();
    } else if (_adsController->isRewardedVideoAdLoaded()) {
        ShowYes();
    } else {
        ShowLoading();
    }
    Dialog::Show();
}

void TryCollectionDialog::OnDestroy() {
    _signals.Clear();
    _listeners.Clear();
    Dialog::OnDestroy();
}

void TryCollectionDialog::AnswerYes() {
    if (_adsController && _adsController->IsRewardedVideoCanShow()) {
        _adsController->ShowRewardedVideo(AdRewards::TryingAttempts);
        Close();
        return;
    }
    ShowNoInternet();
}

void TryCollectionDialog::OnAdsInitialized(const AdsInitializedSignal&) {
    ShowLoading();
}

void TryCollectionDialog::OnRewardedVideoLoaded(const RewardedVideoLoadedSignal&) {
    ShowYes();
}

void TryCollectionDialog::ShowNoInternet() {
    SetShown(_messageNoInternet.Get(), true);
    SetShown(_buttonLoading, false);
    SetShown(_buttonYes, false);
    RefreshLayout();
}

void TryCollectionDialog::ShowLoading() {
    SetShown(_messageNoInternet.Get(), false);
    SetShown(_buttonLoading, true);
    SetShown(_buttonYes, false);
    RefreshLayout();
}

void TryCollectionDialog::ShowYes() {
    SetShown(_messageNoInternet.Get(), false);
    SetShown(_buttonLoading, false);
    SetShown(_buttonYes, true);
    RefreshLayout();
}

}  // namespace sv
