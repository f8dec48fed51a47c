#pragma once
// Clips what lies below this object to its rect (its screen bounds): the
// children are neither drawn nor hit outside it. A scroll view's viewport.

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace platform {

class RectMask : public Named<RectMask, Component> {
public:
};

}  // namespace platform
