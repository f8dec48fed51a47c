#include "platform/scene/scene_object.hpp"

#include <algorithm>

#include "platform/log/log.hpp"
#include "platform/scene/world.hpp"

namespace platform {

SceneObject::SceneObject(std::string name) : _name(std::move(name)), _handle(handles::Allocate(this)) {}

SceneObject::~SceneObject() {
    // Children go first, then our own components, then our handle.
    _children.clear();
    _components.clear();
    handles::Release(_handle);
}

bool SceneObject::ActiveInHierarchy() const {
    if (!_world || !_activeSelf) return false;
    return _parent ? _parent->ActiveInHierarchy() : true;
}

bool SceneObject::ActiveInHierarchyOrDetached() const {
    if (!_activeSelf) return false;
    if (_parent) return _parent->ActiveInHierarchyOrDetached();
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshTree();
}

void SceneObject::RefreshTree() {
    // Components of this object first, then the children, in order; the lists
    // may change under us, so walk by handle.
    std::vector<WeakRef<Component>> components;
    components.reserve(_components.size());
    for (const auto& c : _components) components.emplace_back(c.get());
    for (auto& ref : components) {
        if (Component* c = ref.Get()) c->Refresh();
    }
    std::vector<WeakRef<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    for (auto& ref : children) {
        if (SceneObject* child = ref.Get(); child && child->_parent == this) child->RefreshTree();
    }
}

void SceneObject::TeardownTree() {
    _pendingDestroy = true;
    std::vector<WeakRef<Component>> components;
    for (const auto& c : _components) components.emplace_back(c.get());
    for (auto& ref : components) {
        if (Component* c = ref.Get()) c->Teardown();
    }
    std::vector<WeakRef<SceneObject>> children;
    for (const auto& child : _children) children.emplace_back(child.get());
    for (auto& ref : children) {
        if (SceneObject* child = ref.Get()) child->TeardownTree();
    }
}

SceneObject* SceneObject::Child(std::size_t index) const {
    return index < _children.size() ? _children[index].get() : nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& c : _children) {
        if (c->_name == name) return c.get();
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& c : _children) {
        if (c->_name == name) return c.get();
        if (auto* found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject& ref = *child;
    child->_parent = this;
    _children.push_back(std::move(child));
    ref.SetWorld(_world);
    ref.RefreshTree();
    return ref;
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == _children.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    _children.erase(it);
    owned->_parent = nullptr;
    if (!owned->_pendingDestroy) {
        owned->SetWorld(nullptr);
        owned->RefreshTree();  // leaving the live scene disables its components
    }
    return owned;
}

void SceneObject::SetParent(SceneObject& newParent) {
    if (_parent == &newParent) return;
    if (!_parent) return;  // a detached object is added with AddChild by its owner
    // Moving an object under itself or one of its own children would make it
    // own itself: refuse, and say so.
    for (const SceneObject* up = &newParent; up; up = up->_parent) {
        if (up == this) {
            log::Error("Cannot move " + _name + " under " + newParent._name + ", which is " +
                       (&newParent == this ? "itself" : "one of its own children"));
            return;
        }
    }
    auto it = std::find_if(_parent->_children.begin(), _parent->_children.end(),
                           [&](const auto& c) { return c.get() == this; });
    if (it == _parent->_children.end()) return;
    std::unique_ptr<SceneObject> self = std::move(*it);
    _parent->_children.erase(it);
    _parent = &newParent;
    newParent._children.push_back(std::move(self));
    SetWorld(newParent._world);
    RefreshTree();
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const int current = SiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    index = std::clamp(index, 0, last);
    if (index == current) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
}

void SceneObject::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
}

void SceneObject::SetWorld(World* world) {
    _world = world;
    for (const auto& child : _children) child->SetWorld(world);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref._object = this;
    _components.push_back(std::move(component));
    ref.Refresh();
}

void SceneObject::RemoveComponentNow(Component& component) {
    component.Teardown();
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it != _components.end()) _components.erase(it);
}

void SceneObject::Destroy(SceneObject& object) {
    if (object._pendingDestroy) return;
    if (World* world = object._world) {
        object._pendingDestroy = true;
        world->QueueDestroy(object);
        return;
    }
    // Outside a live scene there is no frame to wait for.
    object.TeardownTree();
    if (object._parent) object._parent->DetachChild(object);
}

void SceneObject::Destroy(Component& component) {
    SceneObject& owner = component.Object();
    if (World* world = owner._world) {
        world->QueueDestroy(component);
        return;
    }
    owner.RemoveComponentNow(component);
}

}  // namespace platform
