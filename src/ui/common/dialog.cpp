#include "ui/common/dialog.hpp"

#include "audio/sound_groups.hpp"
#include "audio/sound_manager.hpp"
#include "core/service_locator.hpp"
#include "platform/input/input_event.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_geometry.hpp"

namespace sv {

using platform::Ease;
using platform::Sequence;
using platform::Tween;

namespace {

constexpr float kDuration = 0.8f;
constexpr float kCloseFadeDelay = 0.3f;
constexpr float kCenterScale = 0.7f;

platform::CanvasGroup* TintGroup(platform::SceneObject* tint) {
    return tint ? tint->GetComponent<platform::CanvasGroup>() : nullptr;
}

}  // namespace

void Dialog::Awake() {
    if (platform::Button* outside = _outsideClickArea.Get()) {
        _subscriptions.Listen(*outside, &platform::Button::onClick, [this] { Close(); });
    }
}

void Dialog::OnDestroy() {
    _subscriptions.Clear();
}

void Dialog::SetDismissible(bool value) {
    dismissible = value;
    if (platform::Button* outside = _outsideClickArea.Get()) {
        outside->interactable = value;
        std::erase(outside->keys, platform::Key::Escape);
        if (value) outside->BindKey(platform::Key::Escape);
    }
}

void Dialog::Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
    _modalsHolder = modalsHolder;
    _blackTint = blackTint;
    if (blackTint) SetTint(0.0f, false);
    SetDismissible(dismissible);
    InitDialogPositions();
    // Until it opens, an unseen dialog takes no tap and no key: a side dialog
    // parked beyond the edge would otherwise swallow the taps over the strip
    // its outside-click area spans (its open turns the group on again).
    SetGroup(false, false);
}

float Dialog::Width() const {
    return platform::RectGeometry::Size(Object()).x;
}

void Dialog::SetTint(float alpha, bool blocks) const {
    if (platform::CanvasGroup* tint = TintGroup(_blackTint.Get())) {
        tint->SetAlpha(alpha);
        tint->blocksRaycasts = blocks;
    }
}

void Dialog::SetGroup(bool interactable, bool blocks) const {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->interactable = interactable;
        group->blocksRaycasts = blocks;
    }
}

void Dialog::Cue(std::string_view clipGroup) const {
    if (SoundManager* sound = ServiceLocator::Current().Get<SoundManager>()) sound->PlayOneShot(clipGroup);
}

void Dialog::RefreshLayout() {
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(Object());
}

void Dialog::InitDialogPositions() {
    platform::RectTransform& t = Object().Transform();
    const float width = Width();
    switch (_dialogPosition) {
        case DialogPosition::center:
            t.localScale = {kCenterScale, kCenterScale};
            break;
        case DialogPosition::asideLeft:
            t.anchorMin = {0, 0};
            t.anchorMax = {0, 1};
            t.pivot = {0, 0.5f};
            t.anchoredPosition = {-width, 0};
            SetGroup(false, false);
            break;
        case DialogPosition::asideRight:
            t.anchorMin = {1, 0};
            t.anchorMax = {1, 1};
            t.pivot = {0, 0.5f};
            t.anchoredPosition = {0, 0};
            break;
    }
}

void Dialog::InitAnimationSequence() {
    const float width = Width();
    switch (_dialogPosition) {
        case DialogPosition::center:
            BuildCenterSequences();
            break;
        case DialogPosition::asideLeft:
            Object().Transform().anchoredPosition = {-width, 0};
            BuildAsideSequences(0.0f, -width);
            break;
        case DialogPosition::asideRight:
            BuildAsideSequences(-width, 0.0f);
            break;
    }
    _built = true;
}

void Dialog::BuildCenterSequences() {
    platform::SceneObject& object = Object();
    platform::CanvasGroup* group = _canvasGroup.Get();
    platform::CanvasGroup* tint = TintGroup(_blackTint.Get());

    _animationSequenceOpen = Sequence::Create();
    _animationSequenceOpen.Append(Tween::Scale(object, 1.0f, kDuration).SetEase(Ease::OutBack));
    if (group) _animationSequenceOpen.Join(Tween::Fade(*group, 1.0f, kDuration).SetEase(Ease::OutExpo));
    if (tint) _animationSequenceOpen.Join(Tween::Fade(*tint, 1.0f, kDuration).SetEase(Ease::OutExpo));
    _animationSequenceOpen.SetLink(object)
        .OnStart([this] {
            Object().SetActive(true);
            RefreshLayout();
            if (platform::CanvasGroup* t = TintGroup(_blackTint.Get())) t->blocksRaycasts = true;
            Cue(SoundGroups::OPEN_DIALOG_CENTER);
            SetGroup(false, true);
            if (platform::CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(1.0f);
        })
        .OnComplete([this] {
            SetGroup(true, true);
            _open = true;
        });

    _animationSequenceClose = Sequence::Create();
    _animationSequenceClose.Append(Tween::Scale(object, kCenterScale, kDuration).SetEase(Ease::InBack));
    if (group) {
        _animationSequenceClose.Insert(kCloseFadeDelay, Tween::Fade(*group, 0.0f, kDuration).SetEase(Ease::OutExpo));
    }
    if (tint) {
        _animationSequenceClose.Insert(kCloseFadeDelay, Tween::Fade(*tint, 0.0f, kDuration).SetEase(Ease::OutExpo));
    }
    _animationSequenceClose.SetLink(object)
        .OnStart([this] {
            Cue(SoundGroups::CLOSE_DIALOG_CENTER);
            SetGroup(false, true);
        })
        .OnComplete([this] {
            SetTint(0.0f, false);
            Object().Transform().localScale = {1.0f, 1.0f};
            if (platform::CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(0.0f);
            Hide();
        });
    _animationSequenceClose.Pause();
}

void Dialog::BuildAsideSequences(float openX, float closedX) {
    platform::SceneObject& object = Object();
    platform::CanvasGroup* tint = TintGroup(_blackTint.Get());

    _animationSequenceOpen = Sequence::Create();
    _animationSequenceOpen.Append(Tween::AnchorPos(object, {openX, 0}, kDuration).SetEase(Ease::OutExpo));
    if (tint) _animationSequenceOpen.Join(Tween::Fade(*tint, 1.0f, kDuration).SetEase(Ease::OutExpo));
    _animationSequenceOpen.SetLink(object)
        .SetAutoKill(false)
        .OnPlay([this] {
            RefreshLayout();
            SetGroup(false, false);
            Cue(SoundGroups::WHOOSH_DIALOG);
            Object().SetActive(true);
            if (platform::CanvasGroup* t = TintGroup(_blackTint.Get())) t->blocksRaycasts = true;
            if (platform::CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(1.0f);
        })
        .OnComplete([this] {
            SetGroup(true, true);
            _open = true;
        });

    _animationSequenceClose = Sequence::Create();
    _animationSequenceClose.Append(Tween::AnchorPos(object, {closedX, 0}, kDuration).SetEase(Ease::OutExpo));
    if (tint) _animationSequenceClose.Join(Tween::Fade(*tint, 0.0f, kDuration).SetEase(Ease::OutExpo));
    _animationSequenceClose.SetLink(object)
        .SetAutoKill(false)
        .OnPlay([this] { Cue(SoundGroups::WHOOSH_DIALOG); })
        .OnComplete([this] {
            SetTint(0.0f, false);
            if (platform::CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(0.0f);
            Hide();
        });
    _animationSequenceClose.Pause();
}

void Dialog::Show() {
    if (!_built) InitAnimationSequence();
    _onShow = true;
    _open = false;
    _animationSequenceOpen.Restart();
}

void Dialog::Close() {
    // A dialog that is not on show has nothing to close: replaying the close
    // would hide its next opening and run BeforeHide twice.
    if (!_built || !_onShow) return;
    _open = false;
    _animationSequenceClose.Restart();
}

void Dialog::Hide() {
    _onShow = false;
    _open = false;
    BeforeHide();
    if (destroyAfterClose) {
        platform::SceneObject::Destroy(Object());
    } else if (_disableAfterClose) {
        Object().SetActive(false);
    }
}

}  // namespace sv
