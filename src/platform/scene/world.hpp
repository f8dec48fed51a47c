#pragma once
// The live scene tree: the scene root, the root of objects that survive scene
// loads, the components waiting for their start step and the objects waiting
// for their deferred destruction.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/handle.hpp"
#include "platform/scene/scene_object.hpp"

namespace platform {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    SceneObject& SceneRoot() { return *_sceneRoot; }
    SceneObject& PersistentRoot() { return *_persistentRoot; }

    // A new object at the top of the scene.
    SceneObject& CreateObject(std::string name);
    // Marks a top-level object to survive scene loads.
    void DontDestroyOnLoad(SceneObject& object);

    // While building a scene, creation steps wait until the whole scene
    // exists; FinishBuilding runs them in tree order.
    void BeginBuilding();
    void FinishBuilding();
    bool Building() const { return _building; }

    // Frame steps.
    void RunStarts();
    void RunUpdates();
    void FlushDestroyed();

    // Tears the scene down at once (scene load): every component of the scene
    // root gets its disable and teardown steps, then the tree is freed.
    void ClearScene();

    // The first object (depth-first, scene then persistent) with a component T.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) {
        if (auto* t = _sceneRoot->GetComponentInChildren<T>(includeInactive)) return t;
        return _persistentRoot->GetComponentInChildren<T>(includeInactive);
    }

    // Runs fn inside the guard every lifecycle step uses: an escaping exception
    // is logged with the object's name and the game goes on.
    static void Guarded(std::string_view step, const std::string& objectName, const std::function<void()>& fn);

private:
    friend class SceneObject;
    friend class Component;

    void QueueStart(Component& component);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);

    std::unique_ptr<SceneObject> _sceneRoot;
    std::unique_ptr<SceneObject> _persistentRoot;
    std::vector<WeakRef<Component>> _pendingStarts;
    std::vector<WeakRef<SceneObject>> _pendingObjectDestroys;
    std::vector<WeakRef<Component>> _pendingComponentDestroys;
    bool _building = false;
};

}  // namespace platform
