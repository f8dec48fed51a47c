#include "app/gallery/drag_select_section.hpp"

#include <memory>

#include "app/gallery/gallery_kit.hpp"
#include "app/screen_table.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/text.hpp"
#include "ui/game/drag_select.hpp"
#include "ui/game/drag_select_element.hpp"
#include "ui/game/drag_select_templates.hpp"

namespace sv::gallery {

void DragSelectDemo::Watch(DragSelectElement& token, platform::Text& status, Describe describe) {
    _token = &token;
    _status = &status;
    _describe = std::move(describe);
    platform::WeakRef<DragSelectDemo> self(*this);
    token.onOptionSelected.AddListener([self](const std::string& value) {
        DragSelectDemo* demo = self.Get();
        if (!demo) return;
        if (platform::Text* t = demo->_status.Get()) t->text = demo->_describe(value);
        demo->StartRoutine(demo->ComeBack());
    });
}

// A moment after the choice the token is back, whole, with its hint.
platform::Routine DragSelectDemo::ComeBack() {
    co_await platform::Wait(1.2);
    if (DragSelectElement* token = _token.Get()) {
        token->Object().SetActive(false);
        token->Object().SetActive(true);
        token->EnableUIElement();
    }
}

void BuildDragSelectSection(platform::SceneObject& page) {
    platform::SceneObject& body =
        Section(page, "DragSelectSection", "Выбор несгораемой суммы",
                "В рискованной игре фишку тянут на одну из 14 сумм. Над целью фишка её зажигает: рамка толще, уголки "
                "и искры; отпущенная мимо, фишка возвращается.");
    // The sizes of the orientation the window's shape shows (the gallery's
    // canvas is 1080 wide in a portrait window, wider in a landscape one).
    const ScreenLayout& layout = WindowLayout();
    std::unique_ptr<platform::SceneObject> built = BuildFireproofSummDragSelect(layout);
    const auto* size = built->GetComponent<platform::LayoutElement>();
    platform::SceneObject& row = Row(body, "DragSelectRow", size ? size->preferredHeight : 0.0f);
    platform::SceneObject& selector = row.AddChild(std::move(built));
    platform::Text& status = Label(body, "DragSelectStatus", "Фишка ждёт", 28.0f, platform::TextAnchor::MiddleCenter);
    auto* select = selector.GetComponent<DragSelect>();
    if (DragSelectElement* token = select ? select->_dragSelectElement.Get() : nullptr) {
        body.AddComponent<DragSelectDemo>().Watch(*token, status, [](const std::string& value) {
            return "Несгораемая ступень: " + value;
        });
    }
}

}  // namespace sv::gallery
