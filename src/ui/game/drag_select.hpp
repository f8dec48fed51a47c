#pragma once
// A choice made by dragging a token onto one of its targets: ties the token
// to its targets and to the scene's bus. The targets' trigger areas and
// sparkles are sized at the first drag (the layout has placed them by then);
// the chosen target's value goes out as OptionSelectedSignal. The menu makes
// the token usable and unusable by ActivateDragSelectElementSignal and
// DeactivateDragSelectElementSignal.
//
// Keys: Left and Right lift the token and carry it from target to target
// (from its home, to the nearest target on that side; then through the
// targets in their order: the sums go up with Right), Return lets it go.

#include <optional>
#include <string_view>
#include <vector>

#include "core/subscriptions.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "ui/game/ui_element_interactable.hpp"

namespace sv {

class EventBus;
class DragSelectElement;
class DragSelectOption;
class DragSelectKey;
struct ActivateDragSelectElementSignal;
struct DeactivateDragSelectElementSignal;

class DragSelect : public platform::Named<DragSelect, platform::Component>, public IUIElementInteractable {
public:
    std::vector<platform::WeakRef<DragSelectOption>> _options;
    platform::WeakRef<DragSelectElement> _dragSelectElement;

    void EnableUIElement() override;
    void DisableUIElement() override;
    bool OptionsInitialized() const { return _isOptionsInitialized; }

    // What Left (-1) and Right (+1) do; Return.
    void StepByKey(int direction);
    void DropByKey();

    void OnActivateDragSelectElement(const ActivateDragSelectElementSignal& signal);
    void OnDeactivateDragSelectElement(const DeactivateDragSelectElementSignal& signal);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void initOptions();
    void BindKeys(DragSelectElement& element);

    bool _isOptionsInitialized = false;
    int _keyOption = -1;  // the target the keys carried the token to
    platform::WeakRef<DragSelectKey> _returnKey;
    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;
};

// The rung a fireproof-sum target names ("1" … "14"), or nothing for any
// other text: the game screen's targets carry rung numbers in decimal.
std::optional<int> FireproofRungOf(std::string_view optionValue);

}  // namespace sv
