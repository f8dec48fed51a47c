#include "ui/menu/tutorial_templates.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "platform/video/clip_player.hpp"
#include "ui/common/dialog_frame.hpp"
#include "ui/common/look.hpp"
#include "ui/common/palette.hpp"
#include "ui/menu/tutorial_clips.hpp"
#include "ui/menu/tutorial_dialog.hpp"
#include "ui/menu/tutorial_switch.hpp"

namespace sv {

namespace kit = platform::kit;
using platform::SceneObject;
using platform::Sprite;
using platform::TextAnchor;
using platform::Vec2;

namespace {

// What each film shows, in words: the steps under the film on a screen wide
// enough for them, one line on a narrower one.
struct TutorialTexts {
    const char* title;
    std::array<const char*, 3> steps;
    const char* shortly;
};

const TutorialTexts kCollections{
    "Как выбрать сборник",
    {"1. Листайте обложки пальцем или стрелками — в\u00A0центр встаёт сборник.",
     "2. Нажмите на обложку в\u00A0центре, и\u00A0колесо под ней откроется.",
     "3. Закрытый сборник можно купить за\u00A0вантики или попробовать после видео."},
    "Листайте обложки и\u00A0нажмите на\u00A0ту, что в\u00A0центре.",
};

const TutorialTexts kLifelines{
    "Как выбрать подсказки",
    {"1. Нажмите на\u00A0три подсказки из\u00A0пяти — каждая встанет в\u00A0свободное гнездо.",
     "2. Нажмите на\u00A0выбранную ещё раз, чтобы вернуть её на\u00A0место.",
     "3. Перетащите жетон к\u00A0«Обычной» или «Рискованной» игре — и\u00A0в\u00A0путь!"},
    "Выберите три подсказки, затем перетащите жетон к\u00A0сложности.",
};

// The film: the miniature at its own size, scaled to fit the panel and the
// layout's largest film height, played by a looping clip player.
platform::ClipPlayer& Film(SceneObject& panel, TutorialFilm film, TutorialShape shape, const ScreenLayout& layout,
                           float& shownWidth) {
    const Vec2 native = TutorialStageSize(shape);
    const float room = layout.dialogWidth - 2.0f * layout.dialogPadding;
    const float scale = std::min({1.0f, layout.settings.filmHeight / native.y, room / native.x});
    shownWidth = native.x * scale;
    SceneObject& holder = kit::Child(panel, "VideoHolder");
    kit::PreferSize(holder, shownWidth, native.y * scale);
    SceneObject& stage = kit::Child(holder, "VideoPlayer", kit::Centered(native));
    stage.Transform().localScale = {scale, scale};
    BuildTutorialStage(stage, film, shape);
    auto& player = stage.AddComponent<platform::ClipPlayer>();
    player.clip = TutorialClip(film, shape);
    player.isLooping = true;
    player.playOnAwake = true;
    return player;
}

platform::Slider& ProgressBar(SceneObject& panel, float width, const ScreenLayout& layout) {
    const float height = layout.settings.progressHeight;
    SceneObject& bar = kit::Child(panel, "PlayerPorgressSlider", kit::Centered({width, height}));
    kit::PreferSize(bar, width, height);
    kit::MakePicture(bar, {.sprite = Sprite("ui/slider_track")});
    SceneObject& fill = kit::Child(bar, "PlayerProgressFill");
    kit::MakePicture(fill, {.sprite = Sprite("ui/slider_fill")});
    auto& slider = bar.AddComponent<platform::Slider>();
    slider.fillRect = &fill;
    slider.interactable = false;  // it shows how far the film has played; nobody sets it
    slider.focusable = false;
    slider.transition = platform::Selectable::Transition::None;
    return slider;
}

template <typename T>
std::unique_ptr<SceneObject> BuildTutorial(const ScreenLayout& layout, const char* name, TutorialFilm film,
                                           TutorialShape shape) {
    const TutorialTexts& texts = film == TutorialFilm::Collections ? kCollections : kLifelines;
    const SettingsLayout& s = layout.settings;
    DialogFrame frame = DialogFrame::Center(name, layout);
    auto& dialog = frame.Attach<T>();
    SceneObject& panel = frame.Panel();
    platform::Text& title = kit::Label(panel, "Title", texts.title, look::Title(layout.titleSize));
    kit::PreferSize(title.Object(), -1, layout.titleSize * 1.4f);

    float filmWidth = 0.0f;
    dialog._videoPlayer = &Film(panel, film, shape, layout, filmWidth);
    dialog._playerPorgressSlider = &ProgressBar(panel, filmWidth, layout);

    // The words under the film: the steps, or one line (TutorialSwitch picks).
    kit::LabelStyle step = look::Body(s.stepSize);
    step.align = TextAnchor::UpperLeft;
    step.richText = false;
    SceneObject& byWidth = kit::Column(panel, "TutorialByWidth", {.spacing = s.stepSize * 0.4f, .expandWidth = true});
    for (std::size_t i = 0; i < texts.steps.size(); ++i) {
        kit::Label(byWidth, "Step" + std::to_string(i), texts.steps[i], step);
    }
    byWidth.SetActive(false);
    SceneObject& byHeight = kit::Column(panel, "TutorialByHeight", {.expandWidth = true});
    kit::LabelStyle line = look::Body(s.stepSize);
    line.richText = false;
    kit::Label(byHeight, "Shortly", texts.shortly, line);
    auto& chooser = panel.AddComponent<TutorialSwitch>();
    chooser._tutorialByWidth = &byWidth;
    chooser._tutorialByHeight = &byHeight;

    CloseButtonRow(panel, "Понятно", dialog, layout).BindKey(platform::Key::Return);
    return frame.Take();
}

}  // namespace

std::unique_ptr<SceneObject> BuildTutorialSelectCollectionDialog(const ScreenLayout& layout) {
    return BuildTutorial<TutorialSelectCollectionDialog>(layout, "TutorialSelectCollectionDialog",
                                                         TutorialFilm::Collections, TutorialShape::Landscape);
}

std::unique_ptr<SceneObject> BuildTutorialSelectCollectionDialogPortrait(const ScreenLayout& layout) {
    return BuildTutorial<TutorialSelectCollectionDialogPortrait>(layout, "TutorialSelectCollectionDialogPortrait",
                                                                 TutorialFilm::Collections, TutorialShape::Portrait);
}

std::unique_ptr<SceneObject> BuildTutorialSelectLifelinesDialog(const ScreenLayout& layout) {
    return BuildTutorial<TutorialSelectLifelinesDialog>(layout, "TutorialSelectLifelinesDialog",
                                                        TutorialFilm::Lifelines, TutorialShape::Landscape);
}

std::unique_ptr<SceneObject> BuildTutorialSelectLifelinesDialogPortrait(const ScreenLayout& layout) {
    return BuildTutorial<TutorialSelectLifelinesDialogPortrait>(layout, "TutorialSelectLifelinesDialogPortrait",
                                                                TutorialFilm::Lifelines, TutorialShape::Portrait);
}

}  // namespace sv
