#pragma once
// A scene object: a name, an active flag, a parent, children, a RectTransform
// and components. It owns its children and its components.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/rect_transform.hpp"

namespace platform {

class World;

class SceneObject {
public:
    explicit SceneObject(std::string name = "GameObject");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    HandleId Handle() const { return _handle; }

    // Active flags. An object is active in the hierarchy when it and all its
    // ancestors are active and it belongs to a live scene.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Tree.
    SceneObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject* Child(std::size_t index) const;
    SceneObject* FindChild(std::string_view name) const;       // direct child by name
    SceneObject* FindDescendant(std::string_view name) const;  // depth-first by name
    SceneObject& CreateChild(std::string name);
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> DetachChild(SceneObject& child);
    void SetParent(SceneObject& newParent);  // moves this object (and ownership) under newParent
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    World* OwnerWorld() const { return _world; }
    bool PendingDestroy() const { return _pendingDestroy; }

    RectTransform& Transform() { return _transform; }
    const RectTransform& Transform() const { return _transform; }

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchyOrDetached()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchyOrDetached()) return;
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Deferred destruction: the object (with its children) goes at the end of
    // the frame. Objects outside a live scene are destroyed at once.
    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);

private:
    friend class World;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void SetWorld(World* world);
    void RefreshTree();  // re-evaluates the lifecycle of every component in the subtree
    void TeardownTree();
    bool ActiveInHierarchyOrDetached() const;
    void RemoveComponentNow(Component& component);

    std::string _name;
    HandleId _handle;
    bool _activeSelf = true;
    bool _pendingDestroy = false;
    SceneObject* _parent = nullptr;  // non-owning: the parent owns this object
    World* _world = nullptr;         // set while the object is in a live scene
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform _transform;
};

}  // namespace platform
