#pragma once
// The game screen as the simulation needs it until the scene has a game view
// of its own: a place that the views manager can show and hide, with nothing
// to draw, which the bot goes back to to play again. The game-over view after
// every game is the scene's own.

#include <string>
#include <string_view>

#include "ui/common/view.hpp"

namespace sim {

class HeadlessView : public sv::View {
public:
    explicit HeadlessView(std::string className) : _className(std::move(className)) {}

    std::string_view TypeName() const override { return _className; }
    void Init() override {}
    void Show() override;

    int Shows() const { return _shows; }

private:
    std::string _className;
    int _shows = 0;
};

// Adds a "GameView" stand-in to the running scene's views manager where it
// has none of its own, and makes the game view the one shown first. Call
// after the scene is built and before its first frame, so the manager sets it
// up with its other views. Returns the game view (a stand-in or the scene's
// own), or null when the scene has no views manager.
sv::View* ProvideGameViews();

}  // namespace sim
