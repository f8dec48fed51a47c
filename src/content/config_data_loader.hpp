#pragma once
// Starts every loader of a scene and counts their completion reports: after
// each DataLoadedSignal the share of loaders reported so far goes out as
// LoadProgressChangedSignal, and once all have reported, AllDataLoadedSignal.
//
// Only the asset loaders report, so the game scene's five loaders give 0.2,
// 0.4 and 0.6 and never all-loaded; nothing waits for these signals, since
// every loader can be read as soon as its Load has returned.
//
// Made by the scene's composition root, never registered. It subscribes for
// good: the bus goes with the scene.

#include <vector>

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_common.hpp"

namespace sv {

class ILoader;

class ConfigDataLoader : public IService {
public:
    // Keeps the list (not owned), takes the bus from the registry and loads
    // every loader in list order; an empty place in the list is passed over.
    void Init(std::vector<ILoader*> loaders);

private:
    void OnConfigLoaded(const DataLoadedSignal& signal);

    std::vector<ILoader*> _loaders;
    EventBus* _eventBus = nullptr;
    int _loadedSystems = 0;
};

}  // namespace sv
