#pragma once
// A component seen as one of its classes or interfaces, the way dynamic_cast
// sees it, with the answer remembered per dynamic type. The UI's per-frame
// passes ask each component of every object whether it lays out, controls a
// layout or is a canvas; dynamic_cast answers by walking the class tree and
// comparing type names each time, which cost a few milliseconds a frame on a
// page of a few hundred objects. Within one complete type the offset from its
// Component part to another of its bases never changes, so it is kept.
//
//   if (auto* e = platform::ComponentAs<ILayoutElement>(c.get())) e->CalculateLayoutInput(axis);
//   auto* group = platform::FirstComponentAs<CanvasGroup>(object);

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "platform/scene/component.hpp"
#include "platform/scene/scene_object.hpp"

namespace platform {

template <typename T>
T* ComponentAs(Component* component) {
    if (!component) return nullptr;
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    // One table per asked-for type and thread (the scene runs on one).
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*component);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* cast = dynamic_cast<T*>(component);
        const std::ptrdiff_t offset =
            cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : kNone;
        it = offsets.emplace(type, offset).first;
    }
    if (it->second == kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + it->second);
}

// The object's first component that is a T, as GetComponent<T> finds it.
template <typename T>
T* FirstComponentAs(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        if (T* found = ComponentAs<T>(c.get())) return found;
    }
    return nullptr;
}

}  // namespace platform
