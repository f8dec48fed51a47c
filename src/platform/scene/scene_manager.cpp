#include "platform/scene/scene_manager.hpp"

#include "platform/log/log.hpp"

namespace platform {

void SceneManager::RegisterScene(std::string name, Builder builder) { _builders[std::move(name)] = std::move(builder); }

SceneManager::Builder SceneManager::BuilderOf(std::string_view name) const {
    const auto it = _builders.find(name);
    return it == _builders.end() ? Builder() : it->second;
}

bool SceneManager::HasScene(std::string_view name) const { return _builders.find(name) != _builders.end(); }

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
        return;
    }
    _pending = std::string(name);
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    auto it = _builders.find(name);
    if (it == _builders.end()) {
        log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
        return false;
    }
    _pending.reset();
    Builder builder = it->second;  // the builder may register scenes itself
    _world.ClearScene();
    _active = std::string(name);
    ++_loadCount;
    _world.BeginBuilding();
    World::Guarded("scene build", _active, [&] { builder(_world); });
    _world.FinishBuilding();
    return true;
}

void SceneManager::ApplyPendingLoad() {
    if (!_pending) return;
    std::string name = std::move(*_pending);
    _pending.reset();
    LoadSceneNow(name);
}

}  // namespace platform
