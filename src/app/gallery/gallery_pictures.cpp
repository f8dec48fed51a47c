// The pictures section: the game's SVG art and a PNG, then one sprite with
// opacity, tint, rotation and scale, two of them moving (a spin that goes on
// past 360° and a pulse that scales the cached raster instead of drawing it
// again), and the magenta box a missing picture is drawn as.

#include <cmath>
#include <string>

#include "app/gallery/gallery_kit.hpp"
#include "app/gallery/gallery_sections.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace sv::gallery {
namespace {

using namespace platform;

// Turns its object at a steady speed; the angle keeps growing.
class Spin : public platform::Named<Spin, Component> {
public:
    float degreesPerSecond = 90.0f;

protected:
    void Update() override {
        Object().Transform().localRotation -= degreesPerSecond * Runtime::Current().DeltaTime();
    }
};

// Breathes its object's scale between 0.8 and 1.2 once a second.
class Pulse : public platform::Named<Pulse, Component> {
public:
protected:
    void Update() override {
        const double t = Runtime::Current().Time();
        const float s = 1.0f + 0.2f * static_cast<float>(std::sin(t * 2.0 * 3.14159265358979));
        Object().Transform().localScale = {s, s};
    }
};

// A picture over its caption, in a fixed cell of a row.
Image& Cell(SceneObject& row, const std::string& name, const std::string& sprite, const std::string& caption,
            float w = 150, float h = 150) {
    SceneObject& cell = Box(row, name + "Cell", 200, 210);
    SceneObject& picture = cell.CreateChild(name);
    picture.Transform().anchorMin = picture.Transform().anchorMax = {0.5f, 1.0f};
    picture.Transform().anchoredPosition = {0, -80};  // turns and scales about its middle
    picture.Transform().sizeDelta = {w, h};
    auto& image = picture.AddComponent<Image>(Sprite(sprite));
    image.preserveAspect = true;
    image.raycastTarget = false;
    Text& label = Label(cell, name + "Caption", caption, 24, TextAnchor::MiddleCenter);
    label.Object().Transform().anchorMin = {0, 0};
    label.Object().Transform().anchorMax = {1, 0};
    label.Object().Transform().pivot = {0.5f, 0};
    label.Object().Transform().sizeDelta = {0, 44};
    label.color = palette::Muted;
    return image;
}

void Files(SceneObject& body) {
    SceneObject& row = Row(body, "FilesRow", 210, 24);
    Cell(row, "StageSvg", "gallery/stage", "SVG: сцена", 190, 110);
    Cell(row, "MedalSvg", "gallery/medal", "SVG: медаль");
    Cell(row, "StarSvg", "gallery/star", "SVG: звезда");
    Cell(row, "MosaicPng", "gallery/mosaic", "PNG: мозаика");
}

void Looks(SceneObject& body) {
    SceneObject& opacity = Row(body, "OpacityRow", 210, 24);
    Cell(opacity, "StarOpaque", "gallery/star", "100%");
    Cell(opacity, "StarHalf", "gallery/star", "55%").color.a = 140;
    Cell(opacity, "StarFaint", "gallery/star", "20%").color.a = 51;
    Cell(opacity, "VantikTinted", "ui/vantik", "оттенок").color = Color{120, 200, 255, 255};

    SceneObject& turns = Row(body, "TurnRow", 210, 24);
    Cell(turns, "StarTurned", "gallery/star", "поворот −30°").Object().Transform().localRotation = -30;
    Cell(turns, "MedalTurned", "gallery/medal", "поворот 45°").Object().Transform().localRotation = 45;
    Cell(turns, "StarSpinning", "gallery/star", "вращение").Object().AddComponent<Spin>();
    Cell(turns, "MedalMirrored", "gallery/medal", "отражение").Object().Transform().localScale = {-1, 1};

    SceneObject& scales = Row(body, "ScaleRow", 210, 24);
    Cell(scales, "StarSmall", "gallery/star", "×0,6").Object().Transform().localScale = {0.6f, 0.6f};
    Cell(scales, "StarWide", "gallery/star", "×1,3 по ширине").Object().Transform().localScale = {1.3f, 1.0f};
    Cell(scales, "MedalPulsing", "gallery/medal", "пульс").Object().AddComponent<Pulse>();
    Image& missing = Cell(scales, "MissingPicture", "gallery/no_such_picture", "нет файла");
    missing.preserveAspect = false;
}

}  // namespace

void BuildPicturesSection(SceneObject& page) {
    SceneObject& body = Section(page, "PicturesSection", "Картинки",
                                "SVG растеризуется под размер на экране и кешируется; прозрачность, оттенок, "
                                "поворот и масштаб. Отсутствующий файл — пурпурный квадрат и одна строка в журнале.");
    Files(body);
    Looks(body);
}

}  // namespace sv::gallery
