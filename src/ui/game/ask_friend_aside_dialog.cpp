#include "ui/game/ask_friend_aside_dialog.hpp"

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_lifelines.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "ui/game/aside_strip.hpp"

namespace sv {

void AskFriendAsideDialog::Awake() {
    Dialog::Awake();
    if (platform::Button* close = _closeButton.Get()) {
        _subscriptions.Listen(*close, &platform::Button::onClick, [this] { Close(); });
    }
}

void AskFriendAsideDialog::OnDestroy() {
    _subscriptions.Clear();
    Dialog::OnDestroy();
}

void AskFriendAsideDialog::Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) {
    Dialog::Init(modalsHolder, blackTint);
    LetPointerThroughUntilShown(*this);
    _eventBus = ServiceLocator::Current().Get<EventBus>();
}

void AskFriendAsideDialog::Show(const std::string& name, const platform::Sprite& photo,
                                const std::vector<Messages>& messages) {
    Dialog::Show();
    _closeRequested = false;
    // A chat still standing (shown again before the last one slid away) gives way to the new one.
    RemoveMessages();
    if (platform::Text* label = _friendName.Get()) label->text = name;
    if (platform::Image* picture = _friendPhoto.Get()) picture->sprite = photo;
    for (const Messages& block : messages) {
        switch (block.sender) {
            case Sender::friend_: AddBlock(_friendMessagesContainerTemplate, _friendMessageTemplate, block); break;
            case Sender::me: AddBlock(_mineMessagesContainerTemplate, _mineMessageTemplate, block); break;
            default: break;  // a sender the chat does not know: the block is left out
        }
    }
    RefreshLayout();
    if (platform::ScrollRect* scroll = _messagesScroll.Get()) scroll->SetNormalizedPosition(1.0f);
}

void AskFriendAsideDialog::AddBlock(const ObjectTemplate& groupTemplate, const ObjectTemplate& messageTemplate,
                                    const Messages& block) {
    platform::SceneObject* container = _messagesContainer.Get();
    if (!container || !groupTemplate || !messageTemplate) return;
    // Laid out once with every bubble in place, at the end of Show.
    platform::SceneObject& group = container->AddChild(groupTemplate());
    platform::SceneObject* bubbles = group.Child(0);
    if (!bubbles) return;
    for (const Message& message : block.messages) {
        platform::SceneObject& bubble = bubbles->AddChild(messageTemplate());
        if (auto* text = bubble.GetComponentInChildren<platform::Text>(true)) text->text = message.messageText;
    }
}

void AskFriendAsideDialog::Close() {
    if (!IsOnShow() || _closeRequested) return;
    _closeRequested = true;
    Dialog::Close();
    if (_eventBus) _eventBus->Invoke(CloseLifelineDialogSignal());
}

void AskFriendAsideDialog::BeforeHide() { ClearMessagesHistory(); }

void AskFriendAsideDialog::ClearMessagesHistory() {
    RemoveMessages();
    RefreshLayout();
}

void AskFriendAsideDialog::RemoveMessages() {
    platform::SceneObject* container = _messagesContainer.Get();
    if (!container) return;
    for (std::size_t i = container->ChildCount(); i-- > 0;) {
        platform::SceneObject& group = *container->Child(i);
        // Out of the layout at once; the object itself goes at the end of the frame.
        group.SetActive(false);
        platform::SceneObject::Destroy(group);
    }
}

}  // namespace sv
