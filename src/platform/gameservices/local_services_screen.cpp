#include "platform/gameservices/local_services_screen.hpp"

#include "platform/input/input_event.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"

namespace platform::gameservices {
namespace {

constexpr float kMargin = 48.0f;
constexpr float kHeadingHeight = 130.0f;
constexpr float kNoteHeight = 110.0f;
constexpr float kButtonHeight = 130.0f;
constexpr float kButtonWidth = 460.0f;

ServicesScreenPresentation& PresentationSlot() {
    static ServicesScreenPresentation presentation;
    return presentation;
}

// Names and titles are shown as they are, never read as markup.
kit::LabelStyle Plain(float size, Color color, TextAnchor align, FontStyle style = FontStyle::Regular) {
    return {.size = size, .fontStyle = style, .color = color, .align = align, .richText = false};
}

}  // namespace

void LocalServicesScreen::SetPresentation(ServicesScreenPresentation presentation) {
    PresentationSlot() = std::move(presentation);
}

const ServicesScreenPresentation& LocalServicesScreen::Presentation() {
    return PresentationSlot();
}

std::string LocalServicesScreen::Number(long long value) {
    const auto& format = Presentation().formatNumber;
    return format ? format(value) : std::to_string(value);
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
    const OverlayLook& look = Presentation().look;
    SceneObject& root = Object();
    root.AddComponent<Canvas>().sortingOrder = kSortingOrder;

    // The dimmed game beneath: seen, but out of reach while the screen is up.
    kit::Picture(root, "Dim", {.color = look.shade, .raycastTarget = true});

    SceneObject& panel = kit::Child(root, "Panel", kit::FillWith({kMargin, kMargin, 2 * kMargin, 2 * kMargin}));
    kit::MakePicture(panel, {.color = look.panel, .raycastTarget = true});
    kit::Picture(panel, "PanelRule", {.color = look.accent}, kit::TopBand(0, 6));

    kit::Label(panel, "Heading", _content.heading, Plain(56, look.accent, TextAnchor::MiddleCenter, FontStyle::Bold),
               kit::TopBand(20, kHeadingHeight, kMargin));
    kit::Label(panel, "Note", _content.note, Plain(30, look.muted, TextAnchor::MiddleCenter),
               kit::TopBand(20 + kHeadingHeight, kNoteHeight, kMargin));

    const float listTop = 40 + kHeadingHeight + kNoteHeight;
    const float listBottom = kButtonHeight + 2 * kMargin;
    SceneObject& view = kit::Child(panel, "List", kit::FillWith({kMargin, kMargin, listTop, listBottom}));
    kit::MakePicture(view, {.color = Color{0, 0, 0, 0}, .raycastTarget = true});  // catches the drag between lines
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();

    SceneObject& lines = kit::GrowingColumn(view, "Lines", {.spacing = 18, .expandWidth = true});
    scroll.content = &lines;

    if (_content.lines.empty()) {
        kit::Label(lines, "Empty", _content.emptyText, Plain(34, look.muted, TextAnchor::UpperCenter));
    }
    for (std::size_t i = 0; i < _content.lines.size(); ++i) {
        const ScreenLine& line = _content.lines[i];
        const std::string name = "Line" + std::to_string(i);
        SceneObject& block = kit::Column(lines, name, {.spacing = 8, .padding = {28, 28, 20, 20}, .expandWidth = true});
        kit::MakePicture(block, {.color = look.line});
        kit::Label(block, name + "Title", line.title,
                   Plain(38, line.done ? look.accentLight : look.text, TextAnchor::UpperLeft, FontStyle::Bold));
        if (!line.detail.empty()) {
            kit::Label(block, name + "Detail", line.detail, Plain(28, look.muted, TextAnchor::UpperLeft));
        }
        if (!line.state.empty()) {
            kit::Label(block, name + "State", line.state,
                       Plain(30, line.done ? look.accent : look.text, TextAnchor::UpperRight));
        }
    }

    kit::ButtonStyle close;  // built step by step: GCC 12 raises a false alarm on the aggregate
    close.background.color = look.accent;
    close.caption = Plain(40, look.onAccent, TextAnchor::MiddleCenter, FontStyle::Bold);
    close.keys = {Key::Escape};  // the phone's back button, too
    Button& button = kit::TextButton(panel, "CloseButton", std::string(kCloseCaption), close,
                                     kit::At({0.5f, 0}, {kButtonWidth, kButtonHeight}, {0, kMargin}));
    button.onClick.AddListener([this] { Close(); }, Token(this));
}

}  // namespace platform::gameservices
