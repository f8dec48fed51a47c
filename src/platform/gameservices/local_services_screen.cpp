#include "platform/gameservices/local_services_screen.hpp"

#include "platform/input/input_event.hpp"
#include "platform/render/palette.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"

namespace platform::gameservices {
namespace {

constexpr float kMargin = 48.0f;
constexpr float kHeadingHeight = 130.0f;
constexpr float kNoteHeight = 110.0f;
constexpr float kButtonHeight = 130.0f;
constexpr float kButtonWidth = 460.0f;
constexpr Color kDim{0, 0, 0, 190};
constexpr Color kMuted{190, 200, 225, 255};
constexpr Color kLine{26, 48, 104, 255};

// A label; inside a layout group its height follows its wrapped text.
Text& Placed(SceneObject& parent, const std::string& name, const std::string& text, float size, TextAnchor align) {
    SceneObject& object = parent.CreateChild(name);
    auto& label = object.AddComponent<Text>(text, size);
    label.alignment = align;
    label.raycastTarget = false;
    label.richText = false;  // names and titles are shown as they are
    return label;
}

// Anchors a child to the top of its parent at a given depth and height.
void TopBand(RectTransform& t, float top, float height) {
    t.anchorMin = {0, 1};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 1};
    t.anchoredPosition = {0, -top};
    t.sizeDelta = {-2 * kMargin, height};
}

}  // namespace

std::string GroupedNumber(long long value) {
    const bool negative = value < 0;
    // Digits of the magnitude, built from the low end (safe for the smallest value too).
    std::string digits;
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += "\u00A0";
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

LocalServicesScreen& LocalServicesScreen::Open(World& world, ScreenContent content) {
    if (LocalServicesScreen* open = Find(world)) open->Close();
    SceneObject& root = world.CreateObject(kObjectName);
    auto& screen = root.AddComponent<LocalServicesScreen>();
    screen._content = std::move(content);
    screen.Build();
    return screen;
}

LocalServicesScreen* LocalServicesScreen::Find(World& world) {
    for (const auto& child : world.SceneRoot().Children()) {
        if (auto* screen = child->GetComponent<LocalServicesScreen>(); screen && !screen->_closing) return screen;
    }
    return nullptr;
}

void LocalServicesScreen::Close() {
    if (_closing) return;
    _closing = true;
    SceneObject::Destroy(Object());
}

void LocalServicesScreen::Build() {
    SceneObject& root = Object();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = kSortingOrder;

    // The dimmed game beneath: seen, but out of reach while the screen is up.
    SceneObject& dim = root.CreateChild("Dim");
    dim.Transform().Stretch();
    dim.AddComponent<Image>().color = kDim;

    SceneObject& panel = root.CreateChild("Panel");
    panel.Transform().Stretch();
    panel.Transform().sizeDelta = {-2 * kMargin, -4 * kMargin};
    panel.AddComponent<Image>().color = palette::Stage;
    SceneObject& rule = panel.CreateChild("PanelRule");
    TopBand(rule.Transform(), 0, 6);
    rule.Transform().sizeDelta.x = 0;
    auto& gold = rule.AddComponent<Image>();
    gold.color = palette::Gold;
    gold.raycastTarget = false;

    Text& heading = Placed(panel, "Heading", _content.heading, 56.0f, TextAnchor::MiddleCenter);
    heading.fontStyle = FontStyle::Bold;
    heading.color = palette::Gold;
    TopBand(heading.Object().Transform(), 20, kHeadingHeight);
    Text& note = Placed(panel, "Note", _content.note, 30.0f, TextAnchor::MiddleCenter);
    note.color = kMuted;
    TopBand(note.Object().Transform(), 20 + kHeadingHeight, kNoteHeight);

    const float listTop = 40 + kHeadingHeight + kNoteHeight;
    const float listBottom = kButtonHeight + 2 * kMargin;
    SceneObject& view = panel.CreateChild("List");
    view.Transform().Stretch();
    view.Transform().sizeDelta = {-2 * kMargin, -(listTop + listBottom)};
    view.Transform().anchoredPosition = {0, (listBottom - listTop) * 0.5f};
    view.AddComponent<Image>().color = Color{0, 0, 0, 0};  // catches the drag between the lines
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();

    SceneObject& lines = view.CreateChild("Lines");
    RectTransform& l = lines.Transform();
    l.anchorMin = {0, 1};
    l.anchorMax = {1, 1};
    l.pivot = {0.5f, 1};
    l.sizeDelta = {0, 0};
    auto& column = lines.AddComponent<VerticalLayoutGroup>();
    column.spacing = 18;
    column.childControlWidth = true;
    column.childControlHeight = true;
    column.childForceExpandWidth = true;
    column.childForceExpandHeight = false;
    lines.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &lines;

    if (_content.lines.empty()) {
        Text& empty = Placed(lines, "Empty", _content.emptyText, 34.0f, TextAnchor::UpperCenter);
        empty.color = kMuted;
    }
    for (std::size_t i = 0; i < _content.lines.size(); ++i) {
        const ScreenLine& line = _content.lines[i];
        const std::string name = "Line" + std::to_string(i);
        SceneObject& block = lines.CreateChild(name);
        block.AddComponent<Image>().color = kLine;
        auto& inner = block.AddComponent<VerticalLayoutGroup>();
        inner.padding = {28, 28, 20, 20};
        inner.spacing = 8;
        inner.childControlWidth = true;
        inner.childControlHeight = true;
        inner.childForceExpandWidth = true;
        inner.childForceExpandHeight = false;

        Text& title = Placed(block, name + "Title", line.title, 38.0f, TextAnchor::UpperLeft);
        title.fontStyle = FontStyle::Bold;
        title.color = line.done ? palette::GoldLight : palette::Text;
        if (!line.detail.empty()) {
            Text& detail = Placed(block, name + "Detail", line.detail, 28.0f, TextAnchor::UpperLeft);
            detail.color = kMuted;
        }
        if (!line.state.empty()) {
            Text& state = Placed(block, name + "State", line.state, 30.0f, TextAnchor::UpperRight);
            state.color = line.done ? palette::Gold : palette::Text;
        }
    }

    SceneObject& close = panel.CreateChild("CloseButton");
    RectTransform& c = close.Transform();
    c.anchorMin = {0.5f, 0};
    c.anchorMax = {0.5f, 0};
    c.pivot = {0.5f, 0};
    c.anchoredPosition = {0, kMargin};
    c.sizeDelta = {kButtonWidth, kButtonHeight};
    close.AddComponent<Image>().color = palette::Gold;
    auto& button = close.AddComponent<Button>();
    button.BindKey(Key::Escape);  // the phone's back button, too
    button.onClick.AddListener([this] { Close(); }, Token(this));
    Text& caption = Placed(close, "CloseButtonCaption", std::string(kCloseCaption), 40.0f, TextAnchor::MiddleCenter);
    caption.Object().Transform().Stretch();
    caption.fontStyle = FontStyle::Bold;
    caption.color = palette::Background;
}

}  // namespace platform::gameservices
