#pragma once
// Weak handles: an id and a generation that report "gone" once the object
// they name is destroyed. Anything that may outlive the object it names holds
// one of these, never a raw pointer.

#include <cstdint>
#include <type_traits>

namespace platform {

class SceneObject;
class Component;

struct HandleId {
    std::uint32_t index = 0;  // 0 means "no object"
    std::uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
};

// The process-wide table behind the handles. Objects and components take a
// slot when they are made and give it back when they are destroyed.
namespace handles {
HandleId Allocate(void* object);
void Release(HandleId id);
void* Resolve(HandleId id);  // nullptr when gone
}  // namespace handles

template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) {  // NOLINT: implicit from a live object
        if (object) _id = object->Handle();
    }
    WeakRef(T& object) : _id(object.Handle()) {}  // NOLINT

    template <typename U>
        requires std::is_base_of_v<T, U>
    WeakRef(const WeakRef<U>& other) : _id(other.Id()) {}  // NOLINT

    T* Get() const {
        void* raw = handles::Resolve(_id);
        if (!raw) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            return dynamic_cast<T*>(static_cast<Component*>(raw));
        } else {
            return static_cast<T*>(static_cast<SceneObject*>(raw));
        }
    }
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    T* operator->() const { return Get(); }
    HandleId Id() const { return _id; }
    void Reset() { _id = {}; }
    bool operator==(const WeakRef& other) const { return _id == other._id; }

private:
    HandleId _id;
};

}  // namespace platform
