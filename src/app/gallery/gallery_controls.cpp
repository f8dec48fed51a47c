// The controls section: every control live, with a label that shows what it
// did, so a look (or the automation) can tell that the press arrived.

#include <cmath>
#include <memory>
#include <string>

#include "app/gallery/gallery_kit.hpp"
#include "app/gallery/gallery_sections.hpp"
#include "platform/input/input_event.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace sv::gallery {
namespace {

using namespace platform;

std::string PressCount(int n) { return "Нажатий: " + std::to_string(n); }
std::string Volume(float v) { return "Громкость: " + std::to_string(static_cast<int>(std::lround(v * 100))) + "%"; }

void Buttons(SceneObject& body) {
    SceneObject& row = Row(body, "ButtonsRow", 110);
    Button& button = PlateButton(row, "GalleryButton", "Нажми");
    button.BindKey(Key::A);
    Text& count = Label(row, "GalleryButtonCount", PressCount(0), 34, TextAnchor::MiddleLeft, 260, 96);
    // The label lives as long as the button: both are children of this row.
    auto presses = std::make_shared<int>(0);
    button.onClick.AddListener([presses, &count] { count.text = PressCount(++*presses); });

    Button& disabled = PlateButton(row, "GalleryDisabledButton", "Недоступна", 300, 96);
    disabled.interactable = false;
    disabled.onClick.AddListener([&count] { count.text = "Недоступная кнопка нажалась!"; });

    Label(body, "ButtonsHint", "Клавиша A нажимает первую кнопку, B — переключатель; вторая кнопка не нажимается ничем.", 26,
          TextAnchor::MiddleLeft)
        .color = palette::Muted;
}

void Switch(SceneObject& body) {
    SceneObject& row = Row(body, "ToggleRow", 90);
    SceneObject& box = Box(row, "GalleryToggle", 80, 80);
    box.AddComponent<Image>(Sprite("ui/toggle_box"));
    SceneObject& mark = box.CreateChild("Checkmark");
    mark.Transform().Stretch();
    mark.AddComponent<Image>(Sprite("ui/toggle_check")).raycastTarget = false;
    mark.SetActive(false);
    auto& toggle = box.AddComponent<Toggle>();
    toggle.graphic = &mark;
    toggle.BindKey(Key::B);
    Text& state = Label(row, "GalleryToggleState", "Выключено", 34, TextAnchor::MiddleLeft, 400, 80);
    toggle.onValueChanged.AddListener([&state](bool on) { state.text = on ? "Включено" : "Выключено"; });
}

void Volume(SceneObject& body) {
    SceneObject& row = Row(body, "SliderRow", 90);
    SceneObject& track = Box(row, "GallerySlider", 560, 48);
    track.AddComponent<Image>(Sprite("ui/slider_track"));
    SceneObject& fill = track.CreateChild("Fill");
    fill.Transform().Stretch();
    fill.AddComponent<Image>(Sprite("ui/slider_fill")).raycastTarget = false;
    SceneObject& handle = track.CreateChild("Handle");
    handle.Transform().sizeDelta = {72, 72};
    handle.AddComponent<Image>(Sprite("ui/slider_handle")).raycastTarget = false;
    auto& slider = track.AddComponent<Slider>();
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    slider.transition = Selectable::Transition::None;
    slider.SetValue(0.5f, false);
    Text& value = Label(row, "GallerySliderValue", Volume(0.5f), 34, TextAnchor::MiddleLeft, 300, 80);
    slider.onValueChanged.AddListener([&value](float v) { value.text = Volume(v); });
}

void Groups(SceneObject& body) {
    Label(body, "GroupsHint",
          "Группы: полупрозрачная (кнопка работает), неактивная (кнопка отключена) и кнопка под "
          "затемняющим слоем, которую не достать ни мышью, ни клавишей C.",
          26, TextAnchor::UpperLeft)
        .color = palette::Muted;
    SceneObject& row = Row(body, "GroupsRow", 120);

    SceneObject& faded = Box(row, "FadedGroup", 280, 110);
    faded.AddComponent<CanvasGroup>().alpha = 0.45f;
    Button& fadedButton = PlateButton(faded, "FadedButton", "Прозрачная", 280, 96);
    fadedButton.Object().Transform().sizeDelta = {280, 96};
    Text& fadedCaption = CaptionOf(fadedButton);
    fadedButton.onClick.AddListener([&fadedCaption] { fadedCaption.text = "Нажата"; });

    SceneObject& locked = Box(row, "LockedGroup", 280, 110);
    auto& lockedGroup = locked.AddComponent<CanvasGroup>();
    lockedGroup.interactable = false;
    Button& lockedButton = PlateButton(locked, "LockedButton", "Отключена", 280, 96);
    lockedButton.Object().Transform().sizeDelta = {280, 96};

    SceneObject& covered = Box(row, "CoveredGroup", 280, 110);
    Button& coveredButton = PlateButton(covered, "CoveredButton", "Под слоем", 280, 96);
    coveredButton.Object().Transform().sizeDelta = {280, 96};
    coveredButton.BindKey(Key::C);
    Text& coveredCaption = CaptionOf(coveredButton);
    coveredButton.onClick.AddListener([&coveredCaption] { coveredCaption.text = "Достали!"; });
    SceneObject& dim = covered.CreateChild("DimLayer");
    dim.Transform().Stretch();
    dim.AddComponent<Image>().color = Color{0, 0, 0, 150};
}

}  // namespace

void BuildControlsSection(SceneObject& page) {
    SceneObject& body = Section(page, "ControlsSection", "Элементы управления",
                                "Кнопка, переключатель, ползунок и группы элементов.");
    Buttons(body);
    Switch(body);
    Volume(body);
    Groups(body);
}

}  // namespace sv::gallery
