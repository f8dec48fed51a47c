// The gallery's effects: every easing as a dot running along its track, a
// looping sequence that reports its steps, punches on demand, the panel
// carousel, the menu's drag selector, whose token lights its targets with particles,
// a fountain of particles, a dissolving picture and a little clip played like
// a tutorial video with its progress bar.

#include "app/gallery/effects_section.hpp"
#include "platform/scene/named.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/gallery/drag_select_section.hpp"
#include "app/gallery/gallery_kit.hpp"
#include "app/screen_table.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/fx/dissolve.hpp"
#include "platform/fx/particle_system.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/scroll_snap.hpp"
#include "platform/ui/text.hpp"
#include "platform/video/clip_player.hpp"
#include "ui/game/drag_select.hpp"
#include "ui/game/drag_select_element.hpp"
#include "ui/game/drag_select_templates.hpp"

namespace sv::gallery {
namespace {

using namespace platform;

constexpr Color kNote{190, 200, 225, 255};
constexpr Color kTrack{30, 52, 110, 255};

// A plain rectangle of colour, placed by its centre inside `parent`.
Image& Block(SceneObject& parent, const std::string& name, Vec2 size, Color color, Vec2 at = {0, 0}) {
    SceneObject& o = parent.CreateChild(name);
    o.AddComponent<LayoutElement>().ignoreLayout = true;
    o.Transform().sizeDelta = size;
    o.Transform().anchoredPosition = at;
    auto& image = o.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

Image& Picture(SceneObject& parent, const std::string& name, const std::string& sprite, Vec2 size, Vec2 at = {0, 0}) {
    Image& image = Block(parent, name, size, Color{255, 255, 255, 255}, at);
    image.sprite = Sprite(sprite);
    image.preserveAspect = true;
    return image;
}

std::string Seconds(float s) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(s));
    std::string text = buffer;
    std::replace(text.begin(), text.end(), '.', ',');  // the Russian decimal comma
    return text;
}

// --- Easings ---------------------------------------------------------------

void BuildEasings(SceneObject& page) {
    SceneObject& body = Section(page, "EffectsEasings", "Анимация: все кривые",
                                "Каждая точка бежит по своей кривой туда и обратно за 1,6 с.");
    constexpr float kTrackWidth = 560.0f;
    for (Ease ease : kAllEases) {
        const std::string name = EaseName(ease);
        SceneObject& row = Row(body, "Ease" + name, 40.0f, 20.0f);
        Text& label = Label(row, "Ease" + name + "Name", name, 26.0f, TextAnchor::MiddleLeft, 240.0f, 40.0f);
        label.color = ease == Ease::OutQuad ? palette::GoldLight : palette::Text;
        SceneObject& track = Box(row, "Ease" + name + "Track", kTrackWidth + 28.0f, 40.0f);
        Block(track, "Ease" + name + "Line", {kTrackWidth, 4.0f}, kTrack);
        Image& dot = Block(track, "Ease" + name + "Dot", {24.0f, 24.0f}, palette::Gold, {-kTrackWidth * 0.5f, 0.0f});
        Tween::AnchorPosX(dot.Object(), kTrackWidth * 0.5f, 1.6f)
            .SetEase(ease)
            .SetLoops(-1, LoopType::Yoyo)
            .SetLink(dot.Object());
    }
}

// --- Sequence and punch ----------------------------------------------------

// Punches its target on a button press; a punch that is still running is
// finished first, so the knocks never drift the target off its place.
class PunchDemo : public platform::Named<PunchDemo, Component> {
public:
    WeakRef<SceneObject> target;

    void Knock(bool scale) {
        SceneObject* t = target.Get();
        if (!t) return;
        _punch.Complete();
        _punch = scale ? Tween::PunchScale(*t, {0.45f, 0.45f}, 0.6f, 8, 1.0f)
                       : Tween::PunchAnchorPos(*t, {80.0f, 0.0f}, 0.6f, 8, 1.0f);
        _punch.SetLink(*t);
    }

private:
    Tween _punch;
};

void BuildSequenceAndPunch(SceneObject& page) {
    SceneObject& body = Section(page, "EffectsSequence", "Последовательность и толчок",
                                "Шаги идут друг за другом, повороты и масштаб — вместе с ними; толчок — по кнопке.");

    SceneObject& stage = Box(body, "SequenceStage", kContentWidth, 200.0f);
    Block(stage, "SequenceLine", {800.0f, 4.0f}, kTrack);
    Image& square = Block(stage, "SequenceSquare", {90.0f, 90.0f}, palette::Gold, {-380.0f, 0.0f});
    Text& step = Label(body, "SequenceStep", "Шаг: начало", 28.0f, TextAnchor::MiddleCenter, -1.0f, 40.0f);
    step.color = kNote;
    SceneObject& sq = square.Object();
    WeakRef<Text> stepRef(step);
    auto say = [stepRef](const char* text) {
        return [stepRef, text] { if (Text* t = stepRef.Get()) t->text = text; };
    };
    Sequence::Create()
        .AppendCallback(say("Шаг 1: вправо с поворотом"))
        .Append(Tween::AnchorPosX(sq, 380.0f, 0.8f).SetEase(Ease::OutExpo))
        .Join(Tween::Rotate(sq, 180.0f, 0.8f, RotateMode::FastBeyond360))
        .AppendCallback(say("Шаг 2: рост с перелётом"))
        .Append(Tween::Scale(sq, 1.5f, 0.4f).SetEase(Ease::OutBack))
        .AppendInterval(0.3f)
        .AppendCallback(say("Шаг 3: назад, целый оборот"))
        .Append(Tween::AnchorPosX(sq, -380.0f, 1.0f).SetEase(Ease::InOutSine))
        .Join(Tween::Rotate(sq, 540.0f, 1.0f, RotateMode::FastBeyond360))
        .Join(Tween::Scale(sq, 1.0f, 1.0f).SetEase(Ease::InBack))
        .AppendInterval(0.4f)
        .SetLoops(-1, LoopType::Restart)
        .SetLink(sq);

    SceneObject& row = Row(body, "PunchRow", 140.0f, 40.0f);
    SceneObject& cell = Box(row, "PunchCell", 200.0f, 140.0f);
    Image& star = Picture(cell, "PunchStar", "gallery/star", {110.0f, 110.0f});
    auto& demo = row.AddComponent<PunchDemo>();
    demo.target = &star.Object();
    WeakRef<PunchDemo> demoRef(demo);
    PlateButton(row, "PunchScaleButton", "Толчок", 260.0f, 96.0f)
        .onClick.AddListener([demoRef] { if (PunchDemo* d = demoRef.Get()) d->Knock(true); });
    PlateButton(row, "PunchMoveButton", "Сдвиг", 260.0f, 96.0f)
        .onClick.AddListener([demoRef] { if (PunchDemo* d = demoRef.Get()) d->Knock(false); });
}

// --- Carousel --------------------------------------------------------------

// Off-centre panels shrink and sink a little.
class ShrinkAway : public ScrollSnapTransitionEffect {
public:
    ShrinkAway() {
        curve = [](float d) { return std::min(1.0f, std::fabs(d)); };
    }
    void OnTransition(SceneObject& panel, float value) override {
        const float s = 1.0f - 0.25f * value;
        panel.Transform().localScale = {s, s};
        panel.Transform().anchoredPosition.y = -40.0f * value;
    }
};

void BuildCarousel(SceneObject& page) {
    SceneObject& body = Section(page, "EffectsCarousel", "Карусель",
                                "Тяните вбок или смахните: карусель встаёт на ближайшую панель.");
    SceneObject& view = Box(body, "Carousel", kContentWidth, 380.0f);
    auto& catcher = view.AddComponent<Image>();  // catches drags between the panels
    catcher.color = Color{0, 0, 0, 0};
    view.AddComponent<RectMask>();
    SceneObject& rowObject = view.CreateChild("CarouselRow");
    rowObject.AddComponent<LayoutElement>().ignoreLayout = true;
    rowObject.Transform().sizeDelta = {0.0f, 0.0f};
    auto& snap = view.AddComponent<ScrollSnap>();
    snap.content = &rowObject;
    snap.panelStep = 440.0f;
    snap.startingPanel = 1;
    snap.AddTransitionEffect(std::make_unique<ShrinkAway>());

    const Color colours[] = {{46, 160, 90, 255}, {80, 120, 220, 255}, {200, 60, 55, 255}, {150, 90, 200, 255},
                             {30, 140, 160, 255}};
    const char* sprites[] = {"gallery/medal", "gallery/star", "gallery/lozenge", "gallery/medal", "gallery/star"};
    for (int i = 0; i < 5; ++i) {
        auto panel = std::make_unique<SceneObject>("CarouselPanel" + std::to_string(i));
        panel->Transform().sizeDelta = {380.0f, 320.0f};
        panel->AddComponent<Image>().color = colours[i];
        SceneObject& added = snap.AddToBack(std::move(panel));
        Picture(added, "CarouselPicture" + std::to_string(i), sprites[i], {180.0f, 180.0f}, {0.0f, 30.0f});
        Text& caption = Label(added, "CarouselCaption" + std::to_string(i), "Панель " + std::to_string(i + 1), 34.0f,
                              TextAnchor::MiddleCenter);
        caption.fontStyle = FontStyle::Bold;
        caption.Object().AddComponent<LayoutElement>().ignoreLayout = true;
        caption.Object().Transform().sizeDelta = {340.0f, 50.0f};
        caption.Object().Transform().anchoredPosition = {0.0f, -110.0f};
    }

    Text& status = Label(body, "CarouselStatus", "В центре панель 2", 28.0f, TextAnchor::MiddleCenter, -1.0f, 40.0f);
    status.color = kNote;
    Text& passing = Label(body, "CarouselPassing", "Переходов: 0", 24.0f, TextAnchor::MiddleCenter, -1.0f, 34.0f);
    passing.color = kNote;
    WeakRef<Text> statusRef(status), passingRef(passing);
    auto transitions = std::make_shared<int>(0);
    snap.onPanelChanged.AddListener([passingRef, transitions](int) {
        if (Text* t = passingRef.Get()) t->text = "Переходов: " + std::to_string(++*transitions);
    });
    snap.onPanelCentered.AddListener([statusRef](int now, int before) {
        if (Text* t = statusRef.Get()) {
            t->text = "В центре панель " + std::to_string(now + 1) + " (была " + std::to_string(before + 1) + ")";
        }
    });

    SceneObject& buttons = Row(body, "CarouselButtons", 96.0f, 40.0f);
    WeakRef<ScrollSnap> snapRef(snap);
    PlateButton(buttons, "CarouselPrevious", "Назад", 260.0f, 96.0f)
        .onClick.AddListener([snapRef] { if (ScrollSnap* s = snapRef.Get()) s->GoToPreviousPanel(); });
    PlateButton(buttons, "CarouselNext", "Вперёд", 260.0f, 96.0f)
        .onClick.AddListener([snapRef] { if (ScrollSnap* s = snapRef.Get()) s->GoToNextPanel(); });
}

// --- Triggers and particles ------------------------------------------------

void BuildTriggers(SceneObject& page) {
    SceneObject& body = Section(page, "EffectsTriggers", "Перетаскивание и частицы",
                                "Перетащите фишку на цель: цель загорится и заискрится.");
    // The menu's difficulty selector: the game's own drag token and targets.
    std::unique_ptr<SceneObject> built = BuildDifficultyDragSelect(app::PortraitLayout());
    const auto* size = built->GetComponent<LayoutElement>();
    SceneObject& area = Row(body, "DragArea", size ? size->preferredHeight + 40.0f : 0.0f);
    SceneObject& selector = area.AddChild(std::move(built));
    Text& status = Label(body, "DragStatus", "Фишка ждёт", 28.0f, TextAnchor::MiddleCenter, -1.0f, 40.0f);
    status.color = kNote;
    auto* select = selector.GetComponent<sv::DragSelect>();
    if (sv::DragSelectElement* token = select ? select->_dragSelectElement.Get() : nullptr) {
        body.AddComponent<DragSelectDemo>().Watch(*token, status, [](const std::string& value) {
            return "Выбрано: " + std::string(value == "RiskyGame" ? "рискованная игра" : "обычная игра");
        });
        // As the menu does until three lifelines are chosen: the token off, then on with its hint.
        SceneObject& buttons = Row(body, "DragTokenButtons", 96.0f, 40.0f);
        WeakRef<sv::DragSelect> selectRef(*select);
        PlateButton(buttons, "DragTokenOff", "Выключить", 300.0f, 96.0f)
            .onClick.AddListener([selectRef] { if (sv::DragSelect* s = selectRef.Get()) s->DisableUIElement(); });
        PlateButton(buttons, "DragTokenOn", "Включить", 300.0f, 96.0f)
            .onClick.AddListener([selectRef] { if (sv::DragSelect* s = selectRef.Get()) s->EnableUIElement(); });
    }

    SceneObject& fountainBox = Box(body, "FountainBox", kContentWidth, 300.0f);
    SceneObject& fountain = fountainBox.CreateChild("Fountain");
    fountain.AddComponent<LayoutElement>().ignoreLayout = true;
    fountain.Transform().anchoredPosition = {0.0f, -110.0f};
    fountain.Transform().sizeDelta = {600.0f, 400.0f};  // where its particles fly: the UI skips an object whose rect is out of sight
    auto& fx = fountain.AddComponent<ParticleSystem>();
    fx.radius = 20.0f;
    fx.rate = 70.0f;
    fx.speed = 120.0f;
    fx.lifetime = 1.1f;
    fx.gravity = {0.0f, -160.0f};
    fx.startSize = 20.0f;
    fx.endSize = 3.0f;
    fx.startColor = palette::GoldLight;
    fx.endColor = Color{200, 60, 55, 0};
    fx.Play();
}

// --- Dissolve --------------------------------------------------------------

// Dissolves the picture, holds it gone, brings it back whole, and again.
class DissolveLoop : public platform::Named<DissolveLoop, Component> {
public:
protected:
    void Update() override {
        auto* fx = Object().GetComponent<Dissolve>();
        if (!fx || fx->IsPlaying()) return;
        _wait -= Runtime::Current().DeltaTime();
        if (_wait > 0.0f) return;
        _wait = 0.8f;
        if (fx->Factor() >= 1.0f) {
            fx->SetFactor(0.0f);
        } else {
            fx->Play();
        }
    }

private:
    float _wait = 0.8f;
};

void BuildDissolve(SceneObject& page) {
    SceneObject& body = Section(page, "EffectsDissolve", "Растворение",
                                "Верхняя картинка растворяется пятнами с золотой каймой и открывает нижнюю.");
    SceneObject& stage = Box(body, "DissolveStage", kContentWidth, 320.0f);
    Picture(stage, "DissolveUnder", "gallery/medal", {300.0f, 300.0f});
    SceneObject& top = stage.CreateChild("DissolvePicture");
    top.AddComponent<LayoutElement>().ignoreLayout = true;
    top.Transform().sizeDelta = {300.0f, 300.0f};
    auto& fx = top.AddComponent<Dissolve>(Sprite("gallery/stage"));
    fx.raycastTarget = false;
    fx.duration = 1.4f;
    fx.grain = 26.0f;
    top.AddComponent<DissolveLoop>();
}

// --- Clip player -----------------------------------------------------------

// Shows a clip player's progress as a bar and as seconds, as the tutorial
// dialogs do.
class ClipProgress : public platform::Named<ClipProgress, Component> {
public:
    WeakRef<ClipPlayer> player;
    WeakRef<SceneObject> bar;
    WeakRef<Text> label;
    float width = 600.0f;

protected:
    void Update() override {
        ClipPlayer* p = player.Get();
        if (!p || p->Length() <= 0.0f) return;
        const float share = std::clamp(p->Time() / p->Length(), 0.0f, 1.0f);
        if (SceneObject* b = bar.Get()) {
            b->Transform().sizeDelta.x = width * share;
            b->Transform().anchoredPosition.x = -width * 0.5f + width * share * 0.5f;
        }
        if (Text* t = label.Get()) t->text = Seconds(p->Time()) + " / " + Seconds(p->Length()) + " с";
    }
};

void BuildClipPlayer(SceneObject& page) {
    SceneObject& body = Section(page, "EffectsClip", "Видеоролик",
                                "Клип показывает, как выбрать сборник: рука ведёт по обложкам и нажимает.");
    SceneObject& stage = Box(body, "ClipStage", kContentWidth, 300.0f);
    const float xs[] = {-260.0f, 0.0f, 260.0f};
    for (int i = 0; i < 3; ++i) {
        Block(stage, "ClipCover" + std::to_string(i), {200.0f, 240.0f}, i == 1 ? palette::Gold : kTrack, {xs[i], 0.0f});
    }
    Picture(stage, "Hand", "gallery/star", {90.0f, 90.0f}, {-260.0f, -60.0f});
    Text& hint = Label(stage, "ClipHint", "Нажмите на обложку", 30.0f, TextAnchor::MiddleCenter);
    hint.Object().AddComponent<LayoutElement>().ignoreLayout = true;
    hint.Object().Transform().sizeDelta = {600.0f, 50.0f};
    hint.Object().Transform().anchoredPosition = {0.0f, 120.0f};
    hint.fontStyle = FontStyle::Bold;

    auto clip = std::make_shared<AnimationClip>();
    clip->name = "choose-collection";
    clip->Key("Hand", ClipProperty::AnchorX, 0.0f, -260.0f)
        .Key("Hand", ClipProperty::AnchorX, 1.2f, 260.0f, Ease::InOutSine)
        .Key("Hand", ClipProperty::AnchorX, 1.8f, 0.0f, Ease::OutQuad)
        .Key("Hand", ClipProperty::Scale, 1.9f, 1.0f)
        .Key("Hand", ClipProperty::Scale, 2.1f, 0.7f, Ease::OutQuad)
        .Key("Hand", ClipProperty::Scale, 2.4f, 1.0f, Ease::OutBack)
        .Key("ClipCover1", ClipProperty::Scale, 2.0f, 1.0f)
        .Key("ClipCover1", ClipProperty::Scale, 2.2f, 1.1f, Ease::OutBack)
        .Key("ClipCover1", ClipProperty::Scale, 2.8f, 1.0f)
        .Key("ClipHint", ClipProperty::Alpha, 1.8f, 0.0f)
        .Key("ClipHint", ClipProperty::Alpha, 2.1f, 1.0f)
        .Key("ClipHint", ClipProperty::Alpha, 2.9f, 1.0f)
        .Key("ClipHint", ClipProperty::Alpha, 3.2f, 0.0f);
    auto& player = stage.AddComponent<ClipPlayer>();
    player.isLooping = true;
    player.clip = clip;

    SceneObject& barBox = Box(body, "ClipBar", kContentWidth, 24.0f);
    Block(barBox, "ClipBarTrack", {600.0f, 12.0f}, kTrack);
    Image& fill = Block(barBox, "ClipBarFill", {0.0f, 12.0f}, palette::Gold, {-300.0f, 0.0f});
    Text& time = Label(body, "ClipTime", "0,0 / 3,2 с", 26.0f, TextAnchor::MiddleCenter, -1.0f, 36.0f);
    time.color = kNote;
    auto& progress = barBox.AddComponent<ClipProgress>();
    progress.player = &player;
    progress.bar = &fill.Object();
    progress.label = &time;
}

}  // namespace

void BuildEffectsSection(SceneObject& page) {
    BuildEasings(page);
    BuildSequenceAndPunch(page);
    BuildCarousel(page);
    BuildTriggers(page);
    BuildDissolve(page);
    BuildClipPlayer(page);
}

}  // namespace sv::gallery
