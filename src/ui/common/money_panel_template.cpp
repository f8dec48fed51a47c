#include "ui/common/money_panel_template.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/look.hpp"
#include "ui/common/screen_layout.hpp"
#include "ui/common/wallet_displays.hpp"

namespace sv {

namespace kit = platform::kit;

MoneyPanelElement& BuildMoneyPanel(platform::SceneObject& parent, const ScreenLayout& layout, float top) {
    if (top < 0.0f) top = layout.margin;
    platform::SceneObject& plate =
        kit::Child(parent, "MoneyPanel",
                   {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-layout.margin, -top},
                    .size = layout.walletSize});
    kit::MakePicture(plate, {.sprite = platform::Sprite("game/wallet_plate")});
    auto& wallet = plate.AddComponent<MoneyPanelElement>();
    const float h = layout.walletSize.y;
    kit::Picture(plate, "MoneyIcon", {.sprite = platform::Sprite("ui/vantik"), .preserveAspect = true},
                 kit::At({0, 0.5f}, {h * 0.72f, h * 0.72f}, {h * 0.22f, 0}));
    kit::LabelStyle money = look::Money(h * 0.46f);
    money.autoSize = true;
    money.minSize = h * 0.24f;
    wallet._moneyValue = &kit::Label(plate, "MoneyValue", "0", money, kit::FillWith({h * 1.1f, h * 0.3f, 6, 6}));
    return wallet;
}

}  // namespace sv
