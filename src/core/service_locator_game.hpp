#pragma once
// The game scene's composition root: the same pattern as the menu's, for the
// services of one game.

#include <memory>
#include <string>
#include <vector>

#include "core/event_bus.hpp"
#include "core/gui_holder.hpp"
#include "core/service_locator.hpp"
#include "platform/scene/component.hpp"

namespace sv {

class ServiceLocator_Game : public platform::Component, public IServiceLocator {
public:
    std::string_view TypeName() const override { return "ServiceLocator_Game"; }

    // Scene references.
    platform::WeakRef<GUIHolder> _guiHolderMain;
    platform::WeakRef<GUIHolder> _guiHolderLandscape;
    platform::WeakRef<GUIHolder> _guiHolderPortrait;

    void RegisterServices() override;
    void Init() override;

    EventBus* Bus() const { return _eventBus.get(); }
    // The collection this game plays, as stored by the menu.
    const std::string& CollectionName() const { return _collectionName; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddToDisposables();

    std::unique_ptr<EventBus> _eventBus;
    std::string _collectionName;
    std::vector<IDisposable*> _disposables;
};

}  // namespace sv
