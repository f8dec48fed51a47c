#include "content/config_data_loader.hpp"

#include "content/loader.hpp"

namespace sv {

void ConfigDataLoader::Init(std::vector<ILoader*> loaders) {
    _loaders = std::move(loaders);
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _eventBus->Subscribe<DataLoadedSignal>(this, &ConfigDataLoader::OnConfigLoaded, 0);
    // A scene put together without one of its loaders says so itself (the
    // game's root goes back to the menu); the others still load.
    for (ILoader* loader : _loaders) {
        if (loader) loader->Load();
    }
}

void ConfigDataLoader::OnConfigLoaded(const DataLoadedSignal&) {
    ++_loadedSystems;
    const float progress = static_cast<float>(_loadedSystems) / static_cast<float>(_loaders.size());
    _eventBus->Invoke(LoadProgressChangedSignal(progress));
    if (_loadedSystems == static_cast<int>(_loaders.size())) _eventBus->Invoke(AllDataLoadedSignal{});
}

}  // namespace sv
