#pragma once
// The balance in a plate of its own in a screen's top right corner: the
// vantik and the sum, which shrinks its digits rather than leave the plate.
// The start screen, the collection selection and the game-over view show it.

namespace platform {
class SceneObject;
}

namespace sv {

class MoneyPanelElement;
struct ScreenLayout;

// `top` is the plate's distance from the top edge (the layout's margin unless given).
MoneyPanelElement& BuildMoneyPanel(platform::SceneObject& parent, const ScreenLayout& layout, float top = -1.0f);

}  // namespace sv
