#pragma once
// The chat with a friend beside the game screen: the friend's portrait and
// name over the whole conversation, each block of messages a group of
// bubbles on its writer's side. All bubbles stand there when it opens.
// Closing it (button, tap beside it, Escape) tells the game, which resumes
// the question timer; once it has slid away the chat empties, so the next
// one starts clean.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/chat.hpp"
#include "platform/resources/sprite.hpp"
#include "core/subscriptions.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "ui/common/dialog.hpp"

namespace platform {
class Button;
class Image;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace platform

namespace sv {

class EventBus;

class AskFriendAsideDialog : public platform::Named<AskFriendAsideDialog, Dialog> {
public:
    // Builds a fresh copy of a group or a bubble.
    using ObjectTemplate = std::function<std::unique_ptr<platform::SceneObject>()>;

    // Set by the template.
    platform::WeakRef<platform::Text> _friendName;
    platform::WeakRef<platform::Image> _friendPhoto;
    platform::WeakRef<platform::SceneObject> _messagesContainer;
    // The view the chat scrolls in; it opens on the latest messages.
    platform::WeakRef<platform::ScrollRect> _messagesScroll;
    platform::WeakRef<platform::Button> _closeButton;
    ObjectTemplate _mineMessagesContainerTemplate;
    ObjectTemplate _friendMessagesContainerTemplate;
    ObjectTemplate _mineMessageTemplate;
    ObjectTemplate _friendMessageTemplate;

    void Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) override;
    // Opens the dialog and builds the chat.
    void Show(const std::string& name, const platform::Sprite& photo, const std::vector<Messages>& messages);
    using Dialog::Show;
    // Slides the chat away and tells the game it is closed (once per opening).
    void Close() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void BeforeHide() override;

private:
    void AddBlock(const ObjectTemplate& groupTemplate, const ObjectTemplate& messageTemplate, const Messages& block);
    void ClearMessagesHistory();
    void RemoveMessages();  // without laying the dialog out again

    EventBus* _eventBus = nullptr;
    bool _closeRequested = false;
    Subscriptions _subscriptions;
};

}  // namespace sv
