#include "app/gallery/gallery_scene.hpp"

#include "app/gallery/drag_select_section.hpp"
#include "app/gallery/effects_section.hpp"
#include "app/gallery/gallery_dialogs.hpp"
#include "app/gallery/gallery_kit.hpp"
#include "app/gallery/gallery_sections.hpp"
#include "app/gallery/in_game_dialogs_section.hpp"
#include "app/gallery/game_widgets_section.hpp"
#include "app/gallery/lifelines_section.hpp"
#include "app/gallery/select_lifelines_preview.hpp"
#include "app/gui_holder_builder.hpp"
#include "app/screen_table.hpp"
#include "audio/sound_manager.hpp"
#include "core/event_bus.hpp"
#include "core/gui_holder.hpp"
#include "core/service_locator.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"

namespace sv::gallery {

using namespace platform;

namespace {

// The page's event bus, for the game's screens shown on it. It outlives every
// page, so the screens that listen to it can always leave it at their teardown.
EventBus& PageBus() {
    static EventBus bus;
    return bus;
}

constexpr float kHeaderHeight = 170.0f;

void BuildHeader(SceneObject& canvas) {
    SceneObject& header = canvas.CreateChild("Header");
    RectTransform& t = header.Transform();
    t.anchorMin = {0, 1};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 1};
    t.sizeDelta = {0, kHeaderHeight};
    header.AddComponent<Image>().color = palette::Stage;
    SceneObject& rule = header.CreateChild("HeaderRule");
    rule.Transform().anchorMin = {0, 0};
    rule.Transform().anchorMax = {1, 0};
    rule.Transform().pivot = {0.5f, 0};
    rule.Transform().sizeDelta = {0, 6};
    rule.AddComponent<Image>().color = palette::Gold;

    Text& title = Label(header, "GalleryTitle", "Галерея «Сорвела Вантора»", 60, TextAnchor::MiddleCenter);
    title.fontStyle = FontStyle::Bold;
    title.color = palette::Gold;
    title.Object().Transform().Stretch();
    title.Object().Transform().sizeDelta = {-60, -60};
    title.Object().Transform().anchoredPosition = {0, 18};
    Text& hint = Label(header, "GalleryHint", "Листайте колесом или перетаскиванием", 28, TextAnchor::LowerCenter);
    hint.color = palette::Muted;
    hint.Object().Transform().Stretch();
    hint.Object().Transform().sizeDelta = {-60, -34};
}

SceneObject& BuildScrollView(SceneObject& canvas) {
    SceneObject& view = canvas.CreateChild("GalleryScroll");
    RectTransform& t = view.Transform();
    t.Stretch();
    t.sizeDelta = {0, -kHeaderHeight};
    t.anchoredPosition = {0, -kHeaderHeight * 0.5f};
    // Invisible, but it catches the pointer between the sections.
    view.AddComponent<Image>().color = Color{0, 0, 0, 0};
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();

    SceneObject& page = kit::GrowingColumn(view, "GalleryPage",
                                           {.spacing = 36, .padding = {40, 40, 36, 80}, .expandWidth = true});
    scroll.content = &page;
    return page;
}

}  // namespace

void BuildGallery(World& world) {
    // The dialogs open in a GUI holder of their own, found through the registry.
    ServiceLocator::Initialize();
    ServiceLocator::Current().Register<GUIHolder>(&app::BuildGuiHolder(world, "GUIHolder", {.active = true}));
    ServiceLocator::Current().Register<SoundManager>(&SoundManager::Asset());
    ServiceLocator::Current().Register<EventBus>(&PageBus());
    SceneObject& root = world.CreateObject("GalleryCanvas");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.referenceResolution = Vec2{1080, 1920};
    // The renderer fills the stage with the navy background every frame.
    SceneObject& page = BuildScrollView(root);
    BuildHeader(root);  // over the page, which scrolls beneath it

    BuildControlsSection(page);
    BuildDialogsSection(page);
    BuildInGameDialogsSection(page);
    BuildTextSection(page);
    BuildPicturesSection(page);
    BuildLayoutSection(page);
    BuildEffectsSection(page);
    BuildGameWidgetsSection(page);
    BuildLifelinesSection(page);
    BuildDragSelectSection(page);  // last: the end-to-end drag test scrolls to the page's end
}

void RegisterGalleryScene(Runtime& runtime) {
    app::RegisterScreenTables(runtime);
    runtime.Scenes().RegisterScene(kGalleryScene, BuildGallery);
    RegisterSelectLifelinesPreview(runtime);
}

}  // namespace sv::gallery
