// The text section: PT Sans at several sizes and weights, the nine
// alignments, a wrapped paragraph, answers shrunk to fit their plates, and
// the rich-text tags the game's labels use.

#include <string>

#include "app/gallery/gallery_kit.hpp"
#include "app/gallery/gallery_sections.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace sv::gallery {
namespace {

using namespace platform;

void Faces(SceneObject& body) {
    Label(body, "FaceRegular", "Обычный 28 — съешь же ещё этих мягких французских булок", 28);
    Label(body, "FaceMedium", "Обычный 40 — Сорвел Вантор", 40);
    Text& bold = Label(body, "FaceBold", "Жирный 56 — 1 000 000", 56);
    bold.fontStyle = FontStyle::Bold;
    bold.color = palette::Gold;
}

void Alignments(SceneObject& body) {
    SceneObject& grid = Box(body, "AlignmentGrid", -1, 270);
    grid.AddComponent<Image>().color = palette::Inset;
    const char* names[9] = {"ВерхЛево", "ВерхЦентр", "ВерхПраво", "Лево", "Центр", "Право", "НизЛево", "НизЦентр",
                            "НизПраво"};
    for (int i = 0; i < 9; ++i) {
        Text& t = Label(grid, std::string("Align") + std::to_string(i), names[i], 30, static_cast<TextAnchor>(i));
        t.Object().Transform().Stretch();
        t.Object().Transform().sizeDelta = {-32, -24};  // a margin inside the frame
    }
}

void Paragraph(SceneObject& body) {
    Text& p = Label(body, "WrappedParagraph",
                    "Перенос по словам: длинный вопрос ложится в несколько строк по ширине поля, не разрывая "
                    "слов, а перевод строки\nначинает новую строку там, где его поставили.",
                    32, TextAnchor::UpperLeft);
    p.wrap = true;
    Text& centred = Label(body, "CentredParagraph",
                          "По центру: каждая строка выравнивается отдельно, как в плашках с ответами.", 32,
                          TextAnchor::UpperCenter);
    centred.color = palette::GoldLight;
}

void Plate(SceneObject& parent, const std::string& name, const std::string& answer) {
    SceneObject& plate = Box(parent, name, 600, 120);
    plate.AddComponent<Image>(Sprite("gallery/lozenge"));
    Text& t = Label(plate, name + "Text", answer, 44, TextAnchor::MiddleCenter);
    t.Object().Transform().Stretch();
    t.Object().Transform().sizeDelta = {-120, -24};
    t.autoSize = true;
    t.minSize = 18;
    t.maxSize = 44;
}

void AutoFit(SceneObject& body) {
    Label(body, "AutoFitCaption", "Подгонка: длинный ответ уменьшается, пока не поместится в плашку", 28)
        .color = palette::GoldLight;
    SceneObject& column = Box(body, "AutoFitPlates", -1, 400);
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.spacing = 16;
    group.childAlignment = TextAnchor::UpperCenter;
    group.childForceExpandWidth = false;
    group.childForceExpandHeight = false;
    Plate(column, "ShortAnswer", "A: Пушкин");
    Plate(column, "LongAnswer", "B: Общество любителей российской словесности при Московском университете");
    Plate(column, "VeryLongAnswer",
          "C: Императорская Санкт-Петербургская академия наук, художеств и ремёсел, а также всех изящных искусств");
}

void Rich(SceneObject& body) {
    Label(body, "RichCaption", "Разметка: цвет, размер и значки в строке", 28).color = palette::GoldLight;
    Label(body, "RichColors",
          "<color=#E8B948>Золотой</color>, <color=red>красный</color>, <color=#2EA05A>зелёный</color> и "
          "<color=#FFFFFF80>полупрозрачный</color>",
          36, TextAnchor::MiddleLeft);
    Label(body, "RichSizes", "<size=150%>Крупно</size>, обычно и <size=60%>мелко</size>; <b>жирно</b>", 36,
          TextAnchor::MiddleLeft);
    Label(body, "RichSprites",
          "Выигрыш: 1 000 000 <sprite name=vantik tint=1>, без окраски: <sprite name=vantik>, "
          "<color=#E8B948>в золоте <sprite name=vantik tint=1></color>",
          36, TextAnchor::MiddleLeft);
}

}  // namespace

void BuildTextSection(SceneObject& page) {
    SceneObject& body = Section(page, "TextSection", "Текст",
                                "PT Sans: размеры и начертания, выравнивание, перенос, подгонка и разметка.");
    Faces(body);
    Alignments(body);
    Paragraph(body);
    AutoFit(body);
    Rich(body);
}

}  // namespace sv::gallery
