#pragma once
// A component class that reports its own class name, taken from the type
// itself, so no class can forget or misspell it:
//
//   class GameOverView : public platform::Named<GameOverView, View> { ... };
//   // TypeName() == "GameOverView"
//
// Some of these names are stored (the lifeline buttons' class names), so the
// short name is the same under every compiler (type_name.hpp).

#include <string_view>

#include "platform/scene/type_name.hpp"

namespace platform {

template <typename Self, typename Base>
class Named : public Base {
public:
    using Base::Base;
    std::string_view TypeName() const override { return ShortTypeName<Self>(); }
};

}  // namespace platform
