#include "platform/scene/world.hpp"

#include <exception>

#include "platform/log/log.hpp"

namespace platform {

World::World()
    : _sceneRoot(std::make_unique<SceneObject>("Scene")),
      _persistentRoot(std::make_unique<SceneObject>("DontDestroyOnLoad")) {
    _sceneRoot->SetWorld(this);
    _persistentRoot->SetWorld(this);
}

World::~World() {
    ClearScene();
    _persistentRoot->TeardownTree();
    _persistentRoot.reset();
    _sceneRoot.reset();
}

SceneObject& World::CreateObject(std::string name) { return _sceneRoot->CreateChild(std::move(name)); }

void World::DontDestroyOnLoad(SceneObject& object) {
    if (object.Parent() == _persistentRoot.get()) return;
    object.SetParent(*_persistentRoot);
}

void World::BeginBuilding() { _building = true; }

void World::FinishBuilding() {
    _building = false;
    _sceneRoot->RefreshTree();
}

void World::Guarded(std::string_view step, const std::string& objectName, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::Error("Exception in " + std::string(step) + " of '" + objectName + "': " + e.what());
    } catch (...) {
        log::Error("Exception in " + std::string(step) + " of '" + objectName + "'");
    }
}

void World::QueueStart(Component& component) { _pendingStarts.emplace_back(&component); }

void World::RunStarts() {
    // Starts may create further components; they start in the same pass.
    while (!_pendingStarts.empty()) {
        auto batch = std::move(_pendingStarts);
        _pendingStarts.clear();
        for (auto& ref : batch) {
            if (Component* c = ref.Get()) c->RunStart();
        }
    }
}

namespace {
void CollectUpdatable(SceneObject& object, std::vector<WeakRef<Component>>& out) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& c : object.Components()) {
        if (c->IsActiveAndEnabled() && c->Started()) out.emplace_back(c.get());
    }
    for (const auto& child : object.Children()) CollectUpdatable(*child, out);
}
}  // namespace

void World::RunUpdates() {
    std::vector<WeakRef<Component>> list;
    CollectUpdatable(*_sceneRoot, list);
    CollectUpdatable(*_persistentRoot, list);
    for (auto& ref : list) {
        if (Component* c = ref.Get()) c->RunUpdate();
    }
}

void World::QueueDestroy(SceneObject& object) { _pendingObjectDestroys.emplace_back(&object); }
void World::QueueDestroy(Component& component) { _pendingComponentDestroys.emplace_back(&component); }

void World::FlushDestroyed() {
    while (!_pendingObjectDestroys.empty() || !_pendingComponentDestroys.empty()) {
        auto components = std::move(_pendingComponentDestroys);
        _pendingComponentDestroys.clear();
        for (auto& ref : components) {
            if (Component* c = ref.Get()) c->Object().RemoveComponentNow(*c);
        }
        auto objects = std::move(_pendingObjectDestroys);
        _pendingObjectDestroys.clear();
        for (auto& ref : objects) {
            SceneObject* o = ref.Get();
            if (!o) continue;
            o->TeardownTree();
            if (SceneObject* parent = o->Parent()) {
                parent->DetachChild(*o);  // the returned owner frees it here
            }
        }
    }
}

void World::ClearScene() {
    _sceneRoot->TeardownTree();
    while (!_sceneRoot->Children().empty()) {
        _sceneRoot->DetachChild(*_sceneRoot->Children().back());
    }
    _pendingStarts.clear();
    _pendingObjectDestroys.clear();
    _pendingComponentDestroys.clear();
}

}  // namespace platform
