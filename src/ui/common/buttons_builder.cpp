#include "ui/common/buttons_builder.hpp"

#include "platform/log/log.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/template_registry.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace sv {

std::string_view ButtonsBuilder::IconName(ButtonIcons icon) {
    switch (icon) {
        case ButtonIcons::Play:
            return "Icon Play";
        case ButtonIcons::Buy:
            return "Icon Buy";
        case ButtonIcons::InterstitialAd:
            return "Icon InterstitialAd";
        case ButtonIcons::None:
            break;
    }
    return {};
}

std::string_view ButtonsBuilder::IconEnumName(ButtonIcons icon) {
    switch (icon) {
        case ButtonIcons::None:
            return "None";
        case ButtonIcons::Play:
            return "Play";
        case ButtonIcons::Buy:
            return "Buy";
        case ButtonIcons::InterstitialAd:
            return "InterstitialAd";
    }
    return "Unknown";
}

std::unique_ptr<platform::SceneObject> ButtonsBuilder::CreateButton(ButtonIcons icon, const std::string& buttonText,
                                                                    std::function<void()> callback) {
    const platform::TemplateRegistry& templates = platform::Runtime::Current().Templates();
    const std::string buttonPath = std::string(kButtonsFolder) + std::string(kButtonName);
    if (!templates.Has(buttonPath)) {
        platform::log::Error("Can't find prefab at path " + buttonPath);
        return nullptr;
    }
    std::unique_ptr<platform::SceneObject> object = templates.Build(buttonPath);
    if (auto* label = object->GetComponentInChildren<platform::Text>(true)) label->text = buttonText;
    if (auto* button = object->GetComponent<platform::Button>()) {
        button->onClick.AddListener([callback = std::move(callback)] {
            if (callback) callback();
        });
    }
    if (icon == ButtonIcons::None) return object;
    const std::string_view iconName = IconName(icon);
    if (iconName.empty()) {
        platform::log::Error("Can't find prefab type of " + std::string(IconEnumName(icon)) +
                             " Did you add it to PrefabDictionary?");
        return object;
    }
    const std::string iconPath = std::string(kIconsFolder) + std::string(iconName);
    if (!templates.Has(iconPath)) {
        platform::log::Error("Can't find prefab at path " + iconPath);
        return object;
    }
    if (platform::SceneObject* iconObject = templates.Instantiate(iconPath, *object)) iconObject->SetAsFirstSibling();
    return object;
}

}  // namespace sv
