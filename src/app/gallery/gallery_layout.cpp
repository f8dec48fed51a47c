// The layout section: a row and a column with padding and spacing, and a
// chip whose content-size fitter follows its growing label.

#include <memory>
#include <string>

#include "app/gallery/gallery_kit.hpp"
#include "app/gallery/gallery_sections.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"

namespace sv::gallery {
namespace {

using namespace platform;

constexpr Color kChip{30, 58, 120, 255};

SceneObject& Chip(SceneObject& parent, const std::string& name, const std::string& caption, float width, float height) {
    SceneObject& chip = Box(parent, name, width, height);
    kit::MakePicture(chip, {.color = kChip});
    Text& label = Label(chip, name + "Label", caption, 30, TextAnchor::MiddleCenter);
    label.Object().Transform().Stretch();
    return chip;
}

void RowDemo(SceneObject& body) {
    Label(body, "RowCaption", "Строка: отступы 16, промежуток 16", 28).color = palette::GoldLight;
    SceneObject& frame = Box(body, "RowDemo", -1, 120);
    kit::MakePicture(frame, {.color = palette::Inset});
    kit::MakeRow(frame, {.spacing = 16,
                         .padding = {16, 16, 16, 16},
                         .align = TextAnchor::UpperLeft,
                         .expandWidth = true,
                         .expandHeight = true});
    for (int i = 1; i <= 4; ++i) Chip(frame, "RowChip" + std::to_string(i), std::to_string(i), 100, 80);
}

void ColumnDemo(SceneObject& body) {
    SceneObject& line = Row(body, "ColumnLine", 300, 32);
    SceneObject& frame = Box(line, "ColumnDemo", 420, 300);
    kit::MakePicture(frame, {.color = palette::Inset});
    kit::MakeColumn(frame, {.spacing = 12, .padding = {24, 24, 24, 24}, .align = TextAnchor::MiddleCenter});
    Chip(frame, "ColumnChip1", "Широкая", 360, 70);
    Chip(frame, "ColumnChip2", "Средняя", 260, 70);
    Chip(frame, "ColumnChip3", "Узкая", 160, 70);
    Label(line, "ColumnCaption", "Столбец: по центру, размеры детей свои, промежуток 12", 28, TextAnchor::MiddleLeft,
          460, 300)
        .color = palette::GoldLight;
}

void FittedDemo(SceneObject& body) {
    SceneObject& line = Row(body, "FittedLine", 110, 24);
    SceneObject& chip = line.CreateChild("FittedChip");
    kit::MakePicture(chip, {.color = kChip});
    kit::MakeRow(
        chip, {.padding = {28, 28, 16, 16}, .align = TextAnchor::UpperLeft, .expandWidth = true, .expandHeight = true});
    auto& fitter = chip.AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Text& label = Label(chip, "FittedChipLabel", "Ещё", 34, TextAnchor::MiddleCenter);
    label.wrap = false;

    Button& grow = PlateButton(line, "GrowButton", "Длиннее", 260, 96);
    Button& reset = PlateButton(line, "ShrinkButton", "Сброс", 200, 96);
    grow.onClick.AddListener([&label] {
        if (label.text.size() < 60) label.text += " и ещё";
    });
    reset.onClick.AddListener([&label] { label.text = "Ещё"; });
}

}  // namespace

void BuildLayoutSection(SceneObject& page) {
    SceneObject& body =
        Section(page, "LayoutSection", "Раскладка", "Группы строк и столбцов и подгонка размера под содержимое.");
    RowDemo(body);
    ColumnDemo(body);
    FittedDemo(body);
}

}  // namespace sv::gallery
