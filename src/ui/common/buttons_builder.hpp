#pragma once
// Builds the buttons of a simple dialog in code: the shared button template,
// its caption, a click callback and, before the caption, an optional icon.
//
//   dialog.addButton(ButtonsBuilder::CreateButton(ButtonIcons::Play, "Играть", [&] { ... }));

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/common/button_icons.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

class ButtonsBuilder {
public:
    ButtonsBuilder() = delete;

    static constexpr std::string_view kButtonsFolder = "Prefabs/UI/Buttons/";
    static constexpr std::string_view kButtonName = "[Button] Simple";
    static constexpr std::string_view kIconsFolder = "Prefabs/UI/Buttons/Icons/";

    // A new detached button object; null (logged) when its template is missing.
    // A button without a callback does nothing when clicked.
    static std::unique_ptr<platform::SceneObject> CreateButton(ButtonIcons icon, const std::string& buttonText,
                                                               std::function<void()> callback);
    // The icon template's name ("Icon Play"); empty for None.
    static std::string_view IconName(ButtonIcons icon);
    static std::string_view IconEnumName(ButtonIcons icon);
};

}  // namespace sv
