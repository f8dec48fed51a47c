#pragma once
// The spinning icon of a button that waits for something: one turn about the
// view axis every `_speed` seconds, endlessly; it turns only while it is
// enabled and active, and goes with its object.

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class LoadingButtonIcon : public platform::Named<LoadingButtonIcon, platform::Component> {
public:
    float _speed = 0.8f;  // seconds per turn

protected:
    void Update() override;
};

}  // namespace sv
