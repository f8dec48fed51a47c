#include "ui/game/lifeline_templates.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/game/lifeline_buttons.hpp"
#include "ui/game/lifeline_element.hpp"

namespace sv {

namespace kit = platform::kit;
using platform::Sprite;

namespace {

// The icons' file names under data/art/game/: lifeline_<stem>.svg and lifeline_<stem>_used.svg.
std::string_view IconStem(LifelineType type) {
    switch (type) {
        case LifelineType::AudienceHelp:
            return "audience";
        case LifelineType::CanMakeMistake:
            return "shield";
        case LifelineType::ChangeQuestion:
            return "change";
        case LifelineType::FiftyFifty:
            return "fifty_fifty";
        case LifelineType::FriendHelp:
            return "friend";
    }
    return {};
}

Lifeline& AddLifeline(platform::SceneObject& object, LifelineType type) {
    switch (type) {
        case LifelineType::AudienceHelp:
            return object.AddComponent<AudienceHelpLifeline>();
        case LifelineType::CanMakeMistake:
            return object.AddComponent<CanMakeMistakeLifeline>();
        case LifelineType::ChangeQuestion:
            return object.AddComponent<ChangeQuestionLifeline>();
        case LifelineType::FiftyFifty:
            return object.AddComponent<FiftyFiftyLifeline>();
        case LifelineType::FriendHelp:
            break;
    }
    return object.AddComponent<FriendHelpLifeline>();
}

}  // namespace

std::string LifelineTemplatePath(LifelineType type) {
    return std::string(kLifelinesFolder) + std::string(LifelineTypeName(type));
}

std::unique_ptr<platform::SceneObject> BuildLifelineButton(const ScreenLayout& layout, LifelineType type) {
    const std::string stem = "game/lifeline_" + std::string(IconStem(type));
    auto root = std::make_unique<platform::SceneObject>(std::string(LifelineTypeName(type)));
    kit::PreferSize(*root, layout.lifelineSize.x, layout.lifelineSize.y);
    platform::Image& plate = kit::MakePicture(*root, {.sprite = Sprite("game/lifeline_plate"), .raycastTarget = true});
    auto& button = root->AddComponent<platform::Button>();
    button.transition = platform::Selectable::Transition::ColorTint;
    button.pressedColor = kit::ButtonStyle{}.pressedColor;
    // The used look is its own plate and icon, not a grey tint over them.
    button.disabledColor = button.normalColor;
    const float s = layout.lifelineIconSize;
    platform::Image& icon =
        kit::Picture(*root, "Icon", {.sprite = Sprite(stem), .preserveAspect = true}, kit::Centered({s, s}));

    Lifeline& lifeline = AddLifeline(*root, type);
    lifeline._enabledButtonBackgroundSprite = plate.sprite;
    lifeline._enabledButtonIconSprite = icon.sprite;
    lifeline._disabledButtonBackgroundSprite = Sprite("game/lifeline_plate_used");
    lifeline._disabledButtonIconSprite = Sprite(stem + "_used");
    lifeline._button = &button;
    lifeline._icon = &icon;
    lifeline.SetEnabled(false);
    root->AddComponent<LifelineElement>()._lifelineType = type;
    return root;
}

}  // namespace sv
