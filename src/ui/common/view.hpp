#pragma once
// A full-screen panel of a scene. Exactly one view of a scene is visible at a
// time; the scene's ViewsManager switches between them.
//
// Every view class reports its own class name through TypeName(): the views
// manager finds "the view of class T" by that name, so a caller can ask for a
// view whose header it does not include (the game rules ask for the game-over
// view that way).

#include <string_view>

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class View : public platform::Named<View, platform::Component> {
public:
    // The view's own set-up, run once per scene by the views manager when it
    // starts, before the view is first hidden.
    virtual void Init() = 0;
    // Activates the view's object.
    virtual void Show();
    // Deactivates the view's object.
    virtual void Hide();
};

}  // namespace sv
