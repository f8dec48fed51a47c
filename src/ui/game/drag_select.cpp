#include "ui/game/drag_select.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_common.hpp"
#include "core/signals_menu.hpp"
#include "platform/input/input_event.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "ui/game/drag_select_element.hpp"
#include "ui/game/drag_select_key.hpp"
#include "ui/game/drag_select_option.hpp"

namespace sv {

void DragSelect::Start() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _isOptionsInitialized = false;
    if (_eventBus) {
        _subscriptions.Subscribe<ActivateDragSelectElementSignal>(*_eventBus, this,
                                                                  &DragSelect::OnActivateDragSelectElement, 0);
        _subscriptions.Subscribe<DeactivateDragSelectElementSignal>(*_eventBus, this,
                                                                    &DragSelect::OnDeactivateDragSelectElement, 0);
    }
    DragSelectElement* element = _dragSelectElement.Get();
    if (!element) return;
    BindKeys(*element);
    platform::WeakRef<DragSelect> self(*this);
    element->onBeginDrag.AddListener([self] { if (DragSelect* s = self.Get()) s->initOptions(); },
                                     platform::Token(this, &DragSelect::initOptions));
    // Held for the scene, like the token itself: the listener goes with the token.
    element->onOptionSelected.AddListener([self](const std::string& value) {
        DragSelect* s = self.Get();
        if (s && s->_eventBus) s->_eventBus->Invoke(OptionSelectedSignal(value));
    });
}

void DragSelect::OnDestroy() {
    if (DragSelectElement* element = _dragSelectElement.Get()) {
        element->onBeginDrag.RemoveListener(platform::Token(this, &DragSelect::initOptions));
    }
    _subscriptions.Clear();
}

void DragSelect::initOptions() {
    for (const auto& ref : _options) {
        if (DragSelectOption* option = ref.Get()) {
            option->calcColliderSize();
            option->calcEffectsSize();
        }
    }
    _isOptionsInitialized = true;
    if (DragSelectElement* element = _dragSelectElement.Get()) {
        element->onBeginDrag.RemoveListener(platform::Token(this, &DragSelect::initOptions));
    }
}

void DragSelect::BindKeys(DragSelectElement& element) {
    platform::WeakRef<DragSelect> self(*this);
    auto& left = element.Object().AddComponent<DragSelectKey>();
    left.BindKey(platform::Key::Left);
    left.onPress = [self] { if (DragSelect* s = self.Get()) s->StepByKey(-1); };
    auto& right = element.Object().AddComponent<DragSelectKey>();
    right.BindKey(platform::Key::Right);
    right.onPress = [self] { if (DragSelect* s = self.Get()) s->StepByKey(1); };
    // Return is the token's only while the keys hold it: otherwise it is left to the screen.
    auto& drop = element.Object().AddComponent<DragSelectKey>();
    drop.BindKey(platform::Key::Return);
    drop.interactable = false;
    drop.onPress = [self] { if (DragSelect* s = self.Get()) s->DropByKey(); };
    _returnKey = &drop;
}

void DragSelect::StepByKey(int direction) {
    DragSelectElement* element = _dragSelectElement.Get();
    if (!element || _options.empty()) return;
    if (!element->Dragging()) {
        if (!element->BeginDrag()) return;
        _keyOption = -1;
    }
    const int count = static_cast<int>(_options.size());
    int next = -1;
    if (_keyOption < 0) {
        // From home: the nearest target on that side.
        const platform::Vec2 home = element->basePosition;
        float best = 0.0f;
        for (int i = 0; i < count; ++i) {
            const DragSelectOption* option = _options[static_cast<std::size_t>(i)].Get();
            if (!option) continue;
            const platform::Vec2 at = platform::RectGeometry::CanvasPosition(option->Object());
            if ((at.x - home.x) * static_cast<float>(direction) <= 0.0f) continue;
            const float distance = std::hypot(at.x - home.x, at.y - home.y);
            if (next < 0 || distance < best) {
                next = i;
                best = distance;
            }
        }
        if (next < 0) next = direction > 0 ? 0 : count - 1;
    } else {
        next = std::clamp(_keyOption + direction, 0, count - 1);
    }
    _keyOption = next;
    if (DragSelectKey* drop = _returnKey.Get()) drop->interactable = true;
    if (const DragSelectOption* option = _options[static_cast<std::size_t>(next)].Get()) {
        element->MoveTo(platform::RectGeometry::CanvasPosition(option->Object()));
    }
}

void DragSelect::DropByKey() {
    if (DragSelectKey* drop = _returnKey.Get()) drop->interactable = false;
    _keyOption = -1;
    if (DragSelectElement* element = _dragSelectElement.Get()) element->Drop();
}

void DragSelect::EnableUIElement() {
    if (DragSelectElement* element = _dragSelectElement.Get()) element->EnableUIElement();
}

void DragSelect::DisableUIElement() {
    if (DragSelectElement* element = _dragSelectElement.Get()) element->DisableUIElement();
}

void DragSelect::OnActivateDragSelectElement(const ActivateDragSelectElementSignal&) { EnableUIElement(); }

void DragSelect::OnDeactivateDragSelectElement(const DeactivateDragSelectElementSignal&) { DisableUIElement(); }

std::optional<int> FireproofRungOf(std::string_view optionValue) {
    int rung = 0;
    const char* end = optionValue.data() + optionValue.size();
    const auto [at, error] = std::from_chars(optionValue.data(), end, rung);
    if (error != std::errc{} || at != end || rung < 1) return std::nullopt;
    return rung;
}

}  // namespace sv
