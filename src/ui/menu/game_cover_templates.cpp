#include "ui/menu/game_cover_templates.hpp"

#include <array>
#include <utility>

#include "platform/fx/dissolve.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/cached_picture.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/look.hpp"
#include "ui/menu/history_game_cover.hpp"
#include "ui/menu/literature_game_cover.hpp"
#include "ui/menu/music_game_cover.hpp"
#include "ui/menu/select_game_templates.hpp"
#include "ui/menu/vantor_game_cover.hpp"

namespace sv {

namespace kit = platform::kit;
using platform::SceneObject;
using platform::Sprite;
using platform::Vec2;

namespace {

constexpr platform::Color kDarken{4, 10, 26, 150};

Sprite Art(std::string_view name) { return Sprite("menu/covers/" + std::string(name)); }

// A cover's frame: the collection's plate, clickable; the art goes between it
// and the title.
template <typename T>
T& Shell(SceneObject& root, std::string_view collection, const SelectGameLayout& g) {
    root.Transform().sizeDelta = g.coverSize;
    auto& cover = root.AddComponent<T>();
    // A darkened cover beside the centre stays still while the carousel slides it.
    root.AddComponent<platform::CachedPicture>();
    kit::MakePicture(root, {.sprite = Art(std::string(collection) + "_back"), .raycastTarget = true});
    auto& button = root.AddComponent<platform::Button>();
    button.BindKey(platform::Key::Return);
    cover.selectGameThemeButton = &button;
    return cover;
}

// The title under the art and the darkening over everything (the last child).
void Finish(SceneObject& root, GameCover& cover, std::string_view collection, const SelectGameLayout& g) {
    const Vec2 size = g.coverSize;
    kit::LabelStyle title = look::Title(g.coverTitleSize);
    title.wrap = false;
    title.autoSize = true;
    title.minSize = g.coverTitleSize * 0.5f;
    kit::Label(root, "CoverTitle", CollectionTitle(collection), title,
               kit::Centered({size.x * 0.8f, size.y * 0.12f}, {0, -size.y * 0.355f}));
    platform::Image& darken = kit::Picture(root, "Darken", {.sprite = Art(std::string(collection) + "_back"),
                                                            .color = kDarken});
    auto& group = darken.Object().AddComponent<platform::CanvasGroup>();
    group.blocksRaycasts = false;
    cover.darken = &group;
}

// A piece of art centred at `at` (fractions of the cover's width and height
// from its middle, up positive), `width` wide as a fraction of the cover's
// width, with the sprite's proportions `aspect` (height / width).
SceneObject& Piece(SceneObject& parent, const std::string& name, const Sprite& sprite, Vec2 box, Vec2 at,
                   float width, float aspect = 1.0f) {
    const Vec2 size{box.x * width, box.x * width * aspect};
    return kit::Picture(parent, name, {.sprite = sprite}, kit::Centered(size, {box.x * at.x, box.y * at.y}))
        .Object();
}

constexpr float kArtMiddle = 0.105f;  // the art's centre above the cover's middle, as a share of its height

// A whole cover of type T: the frame, then the art that `art(root, cover, box)`
// places (box: the cover's size), then the title and the darkening.
template <typename T, typename PlaceArt>
std::unique_ptr<SceneObject> BuildCover(const ScreenLayout& layout, std::string_view collection, PlaceArt&& art) {
    const SelectGameLayout& g = layout.selectGame;
    auto root = std::make_unique<SceneObject>("GameCover " + std::string(collection));
    T& cover = Shell<T>(*root, collection, g);
    art(*root, cover, g.coverSize);
    Finish(*root, cover, collection, g);
    return root;
}

}  // namespace

std::string GameCoverPath(std::string_view collectionName) {
    return std::string(kGameCoversFolder) + "[Game Cover] " + std::string(collectionName);
}

std::string GameCoverMiniaturePath(std::string_view collectionName) {
    return std::string(kGameCoversFolder) + "[Game Cover Miniature] " + std::string(collectionName);
}

std::unique_ptr<SceneObject> BuildVantorGameCover(const ScreenLayout& layout) {
    return BuildCover<VantorGameCover>(layout, "vantor", [](SceneObject& root, VantorGameCover& cover, Vec2 box) {
        SceneObject& rays = Piece(root, "Rays", Art("vantor_rays"), box, {0, kArtMiddle}, 0.95f);
        rays.SetActive(false);  // shown while the cover is centred
        cover._rays = &rays;
        cover._ovals = &Piece(root, "Ovals", Art("vantor_ovals"), box, {0, kArtMiddle}, 0.8f);
        // The orbits and their electrons lie within the picture's circle, so
        // their spin redraws only its square.
        cover._ovals->GetComponent<platform::Image>()->roundContent = true;
        cover._classicSign = &Piece(root, "ClassicSign", Art("vantor_sign"), box, {0, kArtMiddle}, 0.42f);
    });
}

std::unique_ptr<SceneObject> BuildHistoryGameCover(const ScreenLayout& layout) {
    return BuildCover<HistoryGameCover>(layout, "history", [](SceneObject& root, HistoryGameCover& cover, Vec2 box) {
        cover.atlasImageBottom = &Piece(root, "AtlasImageBottom", Art("history_atlas_bottom"), box, {0, 0.155f}, 0.56f);
        cover.atlasImageTop = &Piece(root, "AtlasImageTop", Art("history_atlas_top"), box, {0, 0.155f}, 0.72f);
        // Two stacks of picture cards, each card a little askew.
        struct Card {
            const char* picture;
            float tilt;
        };
        const std::array<std::array<Card, 3>, 2> stacks{
            {{{{"history_pyramid", -5}, {"history_helmet", 3}, {"history_column", -1}}},
             {{{"history_crown", 4}, {"history_ship", -3}, {"history_scroll", 1}}}}};
        const std::array<const char*, 2> names{"LeftImagesHolder", "RightImagesHolder"};
        for (std::size_t side = 0; side < 2; ++side) {
            const float x = side == 0 ? -0.3f : 0.3f;
            const Vec2 cardSize{box.x * 0.3f, box.x * 0.3f * 140.0f / 110.0f};
            SceneObject& holder = kit::Child(root, names[side], kit::Centered(cardSize, {box.x * x, -box.y * 0.115f}));
            for (const Card& card : stacks[side]) {
                SceneObject& plate =
                    kit::Picture(holder, std::string(card.picture) + "Card", {.sprite = Art("history_card")}).Object();
                plate.Transform().anchoredPosition = {card.tilt * cardSize.x * 0.012f, 0};
                kit::Picture(plate, std::string(card.picture) + "Picture", {.sprite = Art(card.picture)},
                             kit::Centered({cardSize.x * 0.82f, cardSize.x * 0.82f}));
            }
            (side == 0 ? cover.leftImagesHolder : cover.rightImagesHolder) = &holder;
        }
    });
}

std::unique_ptr<SceneObject> BuildLiteratureGameCover(const ScreenLayout& layout) {
    return BuildCover<LiteratureGameCover>(
        layout, "literature", [](SceneObject& root, LiteratureGameCover& cover, Vec2 box) {
            const Vec2 size{box.x * 0.84f, box.x * 0.84f * 220.0f / 240.0f};
            SceneObject& slides = kit::Child(root, "Slides", kit::Centered(size, {0, box.y * kArtMiddle}));
            for (const char* page : {"literature_shelf", "literature_candle", "literature_quill", "literature_book"}) {
                SceneObject& picture = kit::Child(slides, std::string(page) + "Picture");
                auto& dissolve = picture.AddComponent<platform::Dissolve>(Art(page));
                dissolve.duration = cover.slideSwitchAnimationDuration;
                dissolve.grain = 10.0f;
            }
            kit::Picture(slides, "SlidesFrame", {.sprite = Art("literature_frame")});
            cover.slides = &slides;
        });
}

std::unique_ptr<SceneObject> BuildMusicGameCover(const ScreenLayout& layout) {
    return BuildCover<MusicGameCover>(layout, "music", [](SceneObject& root, MusicGameCover& cover, Vec2 box) {
        Piece(root, "Notes", Art("music_notes"), box, {0, 0.36f}, 0.9f, 0.4f);
        const Vec2 disc{-0.05f, 0.085f};
        cover._vynil100percent = &Piece(root, "Vynil100percent", Art("music_vinyl"), box, disc, 0.78f);
        cover._vynil8percent = &Piece(root, "Vynil8percent", Art("music_vinyl_sheen"), box, disc, 0.78f);
        cover._label = &Piece(root, "Label", Art("music_label"), box, disc, 0.27f);
        Piece(root, "Tonearm", Art("music_tonearm"), box, {0.3f, 0.16f}, 0.34f, 200.0f / 120.0f);
    });
}

std::unique_ptr<SceneObject> BuildGameCoverMiniature(const ScreenLayout& layout, std::string_view collection) {
    const float size = layout.selectGame.miniatureSize;
    auto root = std::make_unique<SceneObject>("GameCoverMiniature " + std::string(collection));
    root->Transform().sizeDelta = {size, size};
    kit::MakePicture(*root, {.sprite = Art("miniature_plate"), .preserveAspect = true, .raycastTarget = true});
    root->AddComponent<platform::Button>();
    const Vec2 box{size, size};
    const Vec2 art{0, 0.08f};
    if (collection == "vantor") {
        Piece(*root, "MiniatureOvals", Art("vantor_ovals"), box, art, 0.6f);
        Piece(*root, "MiniatureSign", Art("vantor_sign"), box, art, 0.34f);
    } else if (collection == "history") {
        Piece(*root, "MiniatureGlobe", Art("history_atlas_bottom"), box, art, 0.46f);
        Piece(*root, "MiniatureAtlas", Art("history_atlas_top"), box, art, 0.6f);
    } else if (collection == "literature") {
        Piece(*root, "MiniatureBook", Art("literature_book"), box, art, 0.52f, 220.0f / 240.0f);
        Piece(*root, "MiniatureFrame", Art("literature_frame"), box, art, 0.52f, 220.0f / 240.0f);
    } else if (collection == "music") {
        Piece(*root, "MiniatureVinyl", Art("music_vinyl"), box, art, 0.54f);
        Piece(*root, "MiniatureLabel", Art("music_label"), box, art, 0.19f);
    }
    kit::LabelStyle title = look::Title(size * 0.12f);
    title.wrap = false;
    title.autoSize = true;
    title.minSize = size * 0.06f;
    kit::Label(*root, "MiniatureTitle", CollectionTitle(collection), title,
               kit::Centered({size * 0.66f, size * 0.16f}, {0, -size * 0.3f}));
    return root;
}

}  // namespace sv
