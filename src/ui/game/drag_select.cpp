#include "ui/game/drag_select.hpp"

#include <charconv>

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_common.hpp"
#include "core/signals_menu.hpp"
#include "ui/game/drag_select_element.hpp"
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
