#pragma once
// The game scene's two screens as the simulation needs them: places that the
// views manager can show and hide, with nothing to draw. The game asks for
// its game-over view after every game and the bot goes back to the game view
// to play again. They stand in only where the scene has no view of that class
// of its own.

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

// Adds "GameView" and "GameOverView" stand-ins to the running scene's views
// manager where it has none of its own. Call after the scene is built and
// before its first frame, so the manager sets them up with its other views.
// Returns the game-over view the game will show (a stand-in or its own), or
// null when the scene has no views manager.
sv::View* ProvideGameViews();

}  // namespace sim
