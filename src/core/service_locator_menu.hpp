#pragma once
// The menu scene's composition root. It runs before any other component of
// the scene: picks the GUI holder for the stored orientation, creates the
// scene's bus and plain services, fills a fresh registry, initialises the
// services in a fixed order and disposes what it owns at teardown.
// (The class name is spelled so.)

#include <memory>
#include <vector>

#include "core/event_bus.hpp"
#include "core/gui_holder.hpp"
#include "core/service_locator.hpp"
#include "platform/scene/component.hpp"

namespace sv {

class ServiceLoactor_Menu : public platform::Component, public IServiceLocator {
public:
    std::string_view TypeName() const override { return "ServiceLoactor_Menu"; }

    // Scene references.
    platform::WeakRef<GUIHolder> _guiHolderMain;
    platform::WeakRef<GUIHolder> _guiHolderLandscape;
    platform::WeakRef<GUIHolder> _guiHolderPortrait;
    bool _loadFromJSON = false;

    void RegisterServices() override;
    void Init() override;

    EventBus* Bus() const { return _eventBus.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddToDisposables();

    std::unique_ptr<EventBus> _eventBus;
    std::vector<IDisposable*> _disposables;
};

}  // namespace sv
