#include "ui/menu/tutorial_clips.hpp"

#include <array>
#include <string>
#include <tuple>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/ui_kit.hpp"
#include "platform/video/animation_clip.hpp"
#include "ui/common/look.hpp"
#include "ui/common/palette.hpp"

namespace sv {

namespace kit = platform::kit;
using platform::AnimationClip;
using platform::ClipProperty;
using platform::Ease;
using platform::SceneObject;
using platform::Sprite;
using platform::Vec2;

namespace {

// Where the parts of the collections film sit, from the stage's centre.
struct CollectionsGeometry {
    Vec2 carouselAt;
    Vec2 carouselSize;  // the window the covers slide in
    Vec2 coverSize;
    float coverStep;  // between the covers' centres
    Vec2 wheelAt;
    float wheelSize;
};

// Where the parts of the lifelines film sit.
struct LifelinesGeometry {
    float chosenY;
    float chosenStep;  // between the three sockets
    float socketSize;
    std::array<Vec2, 5> home;  // the five lifelines at home
    Vec2 plateSize;
    float selectorY;
    float targetOffset;  // of each difficulty target from the token
    Vec2 targetSize;
    float tokenSize;
};

constexpr Vec2 kPortraitStage{480.0f, 760.0f};
constexpr Vec2 kLandscapeStage{880.0f, 495.0f};
constexpr Vec2 kHandSize{104.0f, 130.0f};
constexpr Vec2 kHandTip{0.4f, 0.97f};  // the fingertip, as a share of the picture
constexpr float kTapSize = 96.0f;

const CollectionsGeometry kCollectionsPortrait{{0, 140}, {440, 320}, {150, 195}, 180, {0, -200}, 230};
const CollectionsGeometry kCollectionsLandscape{{-170, 10}, {470, 400}, {150, 195}, 180, {270, 10}, 240};

const LifelinesGeometry kLifelinesPortrait{
    250, 130, 110, {{{-140, 50}, {0, 50}, {140, 50}, {-70, -70}, {70, -70}}}, {112, 75}, -250, 150, {130, 62}, 84};
const LifelinesGeometry kLifelinesLandscape{
    150, 130, 104, {{{-290, -15}, {-145, -15}, {0, -15}, {145, -15}, {290, -15}}}, {112, 75}, -160, 170, {130, 62}, 80};

// What tells the covers apart: a sign on each.
constexpr std::array<const char*, 4> kCoverSigns{"menu/start_icon_achievements", "game/lifeline_friend",
                                                 "menu/start_icon_ratings", "game/lifeline_audience"};

// Which lifelines the hand picks, in order, and the icons of all five.
constexpr std::array<int, 3> kPicks{0, 2, 4};
constexpr std::array<const char*, 5> kLifelineIcons{"game/lifeline_fifty_fifty", "game/lifeline_audience",
                                                    "game/lifeline_friend", "game/lifeline_change",
                                                    "game/lifeline_shield"};

const CollectionsGeometry& Collections(TutorialShape shape) {
    return shape == TutorialShape::Portrait ? kCollectionsPortrait : kCollectionsLandscape;
}
const LifelinesGeometry& Lifelines(TutorialShape shape) {
    return shape == TutorialShape::Portrait ? kLifelinesPortrait : kLifelinesLandscape;
}

SceneObject& Part(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    return kit::Child(parent, name, kit::Centered(size, at));
}

void Pic(SceneObject& parent, const std::string& name, const char* sprite, Vec2 at, Vec2 size,
         platform::Color color = {255, 255, 255, 255}) {
    kit::MakePicture(Part(parent, name, at, size), {.sprite = Sprite(sprite), .color = color, .preserveAspect = true});
}

// The hand, pinned at its fingertip, and the rings its taps leave.
void Hand(SceneObject& scene, int taps) {
    for (int i = 0; i < taps; ++i) {
        SceneObject& tap = Part(scene, "Tap" + std::to_string(i), {}, {kTapSize, kTapSize});
        kit::MakePicture(tap, {.sprite = Sprite("menu/tutorial_tap")});
        tap.SetActive(false);
    }
    SceneObject& hand = kit::Child(scene, "Hand", {.pivot = kHandTip, .size = kHandSize});
    kit::MakePicture(hand, {.sprite = Sprite("menu/tutorial_hand")});
}

// The scene inside the frame: faded in and out by the clip.
SceneObject& Scene(SceneObject& stage, TutorialShape shape) {
    const bool portrait = shape == TutorialShape::Portrait;
    kit::MakePicture(stage, {.sprite = Sprite(portrait ? "menu/tutorial_screen_portrait"
                                                       : "menu/tutorial_screen_landscape")});
    SceneObject& scene = kit::Child(stage, "Scene", kit::Fill(portrait ? 18.0f : 24.0f));
    scene.AddComponent<platform::CanvasGroup>();
    return scene;
}

void BuildCollections(SceneObject& stage, TutorialShape shape) {
    const CollectionsGeometry& g = Collections(shape);
    SceneObject& scene = Scene(stage, shape);
    SceneObject& carousel = Part(scene, "Carousel", g.carouselAt, g.carouselSize);
    carousel.AddComponent<platform::RectMask>();
    SceneObject& covers = Part(carousel, "Covers", {}, {0, 0});
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Cover" + std::to_string(i);
        SceneObject& cover = Part(covers, name, {(i - 1) * g.coverStep, 0}, g.coverSize);
        kit::MakePicture(cover, {.sprite = Sprite("menu/tutorial_cover")});
        cover.AddComponent<platform::CanvasGroup>();  // the clip dims it with its sign
        Pic(cover, name + "Sign", kCoverSigns[i], {0, g.coverSize.y * 0.1f}, g.coverSize * 0.34f);
    }
    SceneObject& wheel = Part(scene, "Wheel", g.wheelAt, {g.wheelSize, g.wheelSize});
    Pic(wheel, "WheelClosed", "menu/wheel_closed", {}, {g.wheelSize, g.wheelSize});
    Pic(wheel, "WheelOpened", "menu/wheel_opened", {}, {g.wheelSize, g.wheelSize});
    // The chosen cover (the third, centred by the swipe), small in the opened wheel.
    SceneObject& miniature = Part(wheel, "Miniature", {}, g.coverSize * 0.42f);
    kit::MakePicture(miniature, {.sprite = Sprite("menu/tutorial_cover")});
    Pic(miniature, "MiniatureSign", kCoverSigns[2], {0, g.coverSize.y * 0.042f}, g.coverSize * 0.143f);
    Hand(scene, 1);
}

void BuildLifelines(SceneObject& stage, TutorialShape shape) {
    const LifelinesGeometry& g = Lifelines(shape);
    SceneObject& scene = Scene(stage, shape);
    for (int k = 0; k < 3; ++k) {
        Pic(scene, "Socket" + std::to_string(k), "menu/socket_chosen", {(k - 1) * g.chosenStep, g.chosenY},
            {g.socketSize, g.socketSize});
    }
    for (int i = 0; i < 5; ++i) {
        Pic(scene, "Home" + std::to_string(i), "menu/socket_home", g.home[i], g.plateSize * 1.12f);
    }
    for (int i = 0; i < 5; ++i) {
        SceneObject& plate = Part(scene, "Lifeline" + std::to_string(i), g.home[i], g.plateSize);
        kit::MakePicture(plate, {.sprite = Sprite("game/lifeline_plate")});
        Pic(plate, "Lifeline" + std::to_string(i) + "Icon", kLifelineIcons[i], {}, g.plateSize * 0.62f);
    }
    Pic(scene, "TargetCommon", "game/selector_target_common", {-g.targetOffset, g.selectorY}, g.targetSize);
    Pic(scene, "TargetRisky", "game/selector_target_common", {g.targetOffset, g.selectorY}, g.targetSize);
    Pic(scene, "TargetRiskyLit", "game/selector_target_selected", {g.targetOffset, g.selectorY}, g.targetSize);
    // The targets' words, over both looks of the risky one.
    for (const auto& [name, x, words] : {std::tuple{"TargetCommonText", -g.targetOffset, "Обычная"},
                                         std::tuple{"TargetRiskyText", g.targetOffset, "Рискованная"}}) {
        kit::LabelStyle style = look::Caption(g.targetSize.y * 0.34f);
        style.color = palette::GoldLight;
        style.align = platform::TextAnchor::MiddleCenter;
        style.wrap = false;
        style.autoSize = true;
        style.minSize = g.targetSize.y * 0.2f;
        style.richText = false;
        kit::Label(scene, name, words, style,
                   kit::Centered({g.targetSize.x * 0.86f, g.targetSize.y * 0.8f}, {x, g.selectorY}));
    }
    Pic(scene, "TokenOff", "game/selector_token_disabled", {0, g.selectorY}, {g.tokenSize, g.tokenSize});
    Pic(scene, "Token", "game/selector_token", {0, g.selectorY}, {g.tokenSize, g.tokenSize});
    Hand(scene, 4);
}

// --- The scripts ---------------------------------------------------------------

class Script {
public:
    explicit Script(AnimationClip& clip) : _clip(clip) {}

    void Move(const std::string& path, float from, float to, Vec2 a, Vec2 b, Ease ease = Ease::InOutSine) {
        _clip.Key(path, ClipProperty::AnchorX, from, a.x).Key(path, ClipProperty::AnchorX, to, b.x, ease);
        _clip.Key(path, ClipProperty::AnchorY, from, a.y).Key(path, ClipProperty::AnchorY, to, b.y, ease);
    }
    void Fade(const std::string& path, float from, float to, float a, float b) {
        _clip.Key(path, ClipProperty::Alpha, from, a).Key(path, ClipProperty::Alpha, to, b, Ease::OutQuad);
    }
    void Scale(const std::string& path, float from, float to, float a, float b, Ease ease = Ease::OutQuad) {
        _clip.Key(path, ClipProperty::Scale, from, a).Key(path, ClipProperty::Scale, to, b, ease);
    }
    // Hidden until `at` (from the clip's start), shown from then on.
    void ShowFrom(const std::string& path, float at) {
        _clip.Key(path, ClipProperty::Active, 0.0f, 0.0f).Key(path, ClipProperty::Active, at, 1.0f);
    }
    void HideFrom(const std::string& path, float at) {
        _clip.Key(path, ClipProperty::Active, 0.0f, 1.0f).Key(path, ClipProperty::Active, at, 0.0f);
    }
    // The hand presses at `at` where it stands, and a ring spreads from there.
    // (A hand that already holds something down only lets go.)
    void Tap(const std::string& ring, float at, Vec2 where, bool press = true) {
        if (press) Scale("Scene/Hand", at, at + 0.12f, 1.0f, 0.85f);
        Scale("Scene/Hand", at + 0.12f, at + 0.3f, 0.85f, 1.0f);
        _clip.Key(ring, ClipProperty::AnchorX, 0.0f, where.x).Key(ring, ClipProperty::AnchorY, 0.0f, where.y);
        _clip.Key(ring, ClipProperty::Active, 0.0f, 0.0f)
            .Key(ring, ClipProperty::Active, at + 0.05f, 1.0f)
            .Key(ring, ClipProperty::Active, at + 0.6f, 0.0f);
        Scale(ring, at + 0.05f, at + 0.6f, 0.4f, 1.3f);
        Fade(ring, at + 0.05f, at + 0.6f, 1.0f, 0.0f);
    }
    // The whole scene fades in at the start and out before the end, so the
    // loop starts again unseen.
    void Frame(float length) {
        _clip.length = length;
        Fade("Scene", 0.0f, 0.4f, 0.0f, 1.0f);
        Fade("Scene", length - 0.6f, length - 0.1f, 1.0f, 0.0f);
    }

private:
    AnimationClip& _clip;
};

std::shared_ptr<const AnimationClip> CollectionsClip(TutorialShape shape) {
    const CollectionsGeometry& g = Collections(shape);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = shape == TutorialShape::Portrait ? "collections portrait" : "collections landscape";
    Script s(*clip);
    s.Frame(5.8f);
    const Vec2 c = g.carouselAt;
    const Vec2 enter = c + Vec2{g.coverStep * 0.9f, -g.coverSize.y * 0.7f};
    const Vec2 right = c + Vec2{g.coverStep * 0.5f, -g.coverSize.y * 0.1f};
    const Vec2 left = c + Vec2{-g.coverStep * 0.5f, -g.coverSize.y * 0.1f};
    const Vec2 centre = c + Vec2{0, -g.coverSize.y * 0.15f};
    const Vec2 away = g.wheelAt + Vec2{g.wheelSize * 0.6f, -g.wheelSize * 0.45f};
    // 1. The hand comes in beside the covers.
    s.Move("Scene/Hand", 0.4f, 0.9f, enter, right, Ease::OutQuad);
    s.Fade("Scene/Hand", 0.4f, 0.8f, 0.0f, 1.0f);
    // 2. It swipes to the left: the next cover comes to the centre.
    s.Move("Scene/Hand", 1.0f, 1.8f, right, left);
    s.Move("Scene/Carousel/Covers", 1.0f, 1.8f, {0, 0}, {-g.coverStep, 0});
    s.Fade("Scene/Carousel/Covers/Cover0", 0.0f, 0.0f, 0.5f, 0.5f);
    s.Fade("Scene/Carousel/Covers/Cover1", 1.0f, 1.8f, 1.0f, 0.5f);
    s.Fade("Scene/Carousel/Covers/Cover2", 1.0f, 1.8f, 0.5f, 1.0f);
    s.Fade("Scene/Carousel/Covers/Cover3", 0.0f, 0.0f, 0.5f, 0.5f);
    // 3. It taps the centred cover...
    s.Move("Scene/Hand", 1.9f, 2.4f, left, centre, Ease::OutQuad);
    s.Tap("Scene/Tap0", 2.5f, centre);
    // 4. ...and the wheel opens with the cover's miniature in it.
    s.HideFrom("Scene/Wheel/WheelClosed", 2.8f);
    s.ShowFrom("Scene/Wheel/WheelOpened", 2.8f);
    s.Scale("Scene/Wheel/WheelOpened", 2.8f, 3.3f, 0.7f, 1.0f, Ease::OutBack);
    s.ShowFrom("Scene/Wheel/Miniature", 2.9f);
    s.Scale("Scene/Wheel/Miniature", 2.9f, 3.4f, 0.0f, 1.0f, Ease::OutBack);
    // 5. The hand leaves.
    s.Move("Scene/Hand", 3.7f, 4.4f, centre, away, Ease::InQuad);
    s.Fade("Scene/Hand", 4.0f, 4.4f, 1.0f, 0.0f);
    return clip;
}

std::shared_ptr<const AnimationClip> LifelinesClip(TutorialShape shape) {
    const LifelinesGeometry& g = Lifelines(shape);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = shape == TutorialShape::Portrait ? "lifelines portrait" : "lifelines landscape";
    Script s(*clip);
    s.Frame(8.0f);
    const Vec2 tip{0, -g.plateSize.y * 0.15f};  // where the finger lands on a plate
    const Vec2 token{0, g.selectorY};
    const Vec2 risky{g.targetOffset, g.selectorY};
    Vec2 at = g.home[4] + Vec2{g.plateSize.x, -g.plateSize.y * 1.4f};
    s.Fade("Scene/Hand", 0.4f, 0.8f, 0.0f, 1.0f);
    s.Move("Scene/Hand", 0.0f, 0.0f, at, at);
    float t = 0.4f;
    // 1-3. Three taps; each lifeline flies into the next free socket.
    for (int k = 0; k < 3; ++k) {
        const int pick = kPicks[k];
        const std::string lifeline = "Scene/Lifeline" + std::to_string(pick);
        const Vec2 target = g.home[pick] + tip;
        s.Move("Scene/Hand", t, t + 0.45f, at, target, Ease::OutQuad);
        s.Tap("Scene/Tap" + std::to_string(k), t + 0.5f, target);
        const Vec2 socket{(k - 1) * g.chosenStep, g.chosenY};
        s.Move(lifeline, t + 0.6f, t + 1.3f, g.home[pick], socket, Ease::OutExpo);
        s.Scale(lifeline, t + 0.6f, t + 1.3f, 1.0f, g.socketSize / g.plateSize.x, Ease::OutExpo);
        at = target;
        t += 1.3f;
    }
    // 4. The token lights up once three are chosen; the hand drags it onto
    //    the risky game.
    s.HideFrom("Scene/TokenOff", t);
    s.ShowFrom("Scene/Token", t);
    s.Scale("Scene/Token", t, t + 0.3f, 0.8f, 1.0f, Ease::OutBack);
    s.Move("Scene/Hand", t, t + 0.45f, at, token, Ease::OutQuad);
    s.Scale("Scene/Hand", t + 0.5f, t + 0.62f, 1.0f, 0.85f);
    s.Move("Scene/Hand", t + 0.7f, t + 1.4f, token, risky);
    s.Move("Scene/Token", t + 0.7f, t + 1.4f, token, risky);
    s.ShowFrom("Scene/TargetRiskyLit", t + 1.4f);
    s.Tap("Scene/Tap3", t + 1.4f, risky, false);
    // 5. The hand leaves.
    const Vec2 away = risky + Vec2{g.targetSize.x * 0.6f, -g.targetSize.y * 1.6f};
    s.Move("Scene/Hand", t + 1.8f, t + 2.3f, risky, away, Ease::InQuad);
    s.Fade("Scene/Hand", t + 1.9f, t + 2.3f, 1.0f, 0.0f);
    return clip;
}

}  // namespace

Vec2 TutorialStageSize(TutorialShape shape) {
    return shape == TutorialShape::Portrait ? kPortraitStage : kLandscapeStage;
}

void BuildTutorialStage(SceneObject& stage, TutorialFilm film, TutorialShape shape) {
    if (film == TutorialFilm::Collections) {
        BuildCollections(stage, shape);
    } else {
        BuildLifelines(stage, shape);
    }
}

std::shared_ptr<const AnimationClip> TutorialClip(TutorialFilm film, TutorialShape shape) {
    return film == TutorialFilm::Collections ? CollectionsClip(shape) : LifelinesClip(shape);
}

}  // namespace sv
