#pragma once
// The short class name of a type, computed at compile time: no namespace,
// no template arguments. "core::EventBus" -> "EventBus".

#include <string_view>

namespace platform {

namespace detail {
template <typename T>
constexpr std::string_view RawTypeName() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view ShortName(std::string_view pretty) {
    // __PRETTY_FUNCTION__: "... RawTypeName() [with T = ns::Name<Args>; ...]"
    constexpr std::string_view marker = "T = ";
    auto start = pretty.find(marker);
    if (start == std::string_view::npos) return pretty;
    start += marker.size();
    auto end = pretty.find_first_of(";]", start);
    std::string_view full = pretty.substr(start, end - start);
    // Drop template arguments.
    if (auto lt = full.find('<'); lt != std::string_view::npos) full = full.substr(0, lt);
    // Drop namespaces and enclosing classes.
    if (auto colons = full.rfind("::"); colons != std::string_view::npos) full = full.substr(colons + 2);
    return full;
}
}  // namespace detail

template <typename T>
constexpr std::string_view ShortTypeName() {
    return detail::ShortName(detail::RawTypeName<T>());
}

// A stable per-type identity (address of a per-type object), so two types with
// the same short name are never confused.
using TypeId = const void*;
template <typename T>
TypeId TypeIdOf() {
    static const char tag = 0;
    return &tag;
}

}  // namespace platform
