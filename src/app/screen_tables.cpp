#include <memory>

#include "app/gallery/gallery_dialogs.hpp"
#include "app/screen_table.hpp"
#include "platform/fx/dissolve.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/common/buttons_builder.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/common/dialog_templates.hpp"
#include "ui/common/simple_dialog.hpp"
#include "ui/game/ask_friend_aside_dialog.hpp"
#include "ui/game/ask_the_audience_aside_dialog.hpp"
#include "ui/game/aside_game_dialog_templates.hpp"
#include "ui/game/progress_list_aside_dialog.hpp"
#include "ui/game/answer_widget.hpp"
#include "ui/game/drag_select.hpp"
#include "ui/game/drag_select_element.hpp"
#include "ui/game/drag_select_option.hpp"
#include "ui/game/drag_select_templates.hpp"
#include "ui/game/game_timer_widget.hpp"
#include "ui/game/game_widget_templates.hpp"
#include "ui/game/question_widget.hpp"
#include "ui/game/game_over_templates.hpp"
#include "ui/game/game_over_view.hpp"
#include "ui/game/game_view.hpp"
#include "ui/game/game_view_template.hpp"
#include "ui/game/lifeline_buttons.hpp"
#include "ui/game/lifeline_element.hpp"
#include "ui/game/lifeline_templates.hpp"
#include "ui/game/try_collection_dialog.hpp"
#include "ui/menu/select_lifelines_templates.hpp"
#include "ui/menu/select_lifelines_view.hpp"
#include "ui/menu/about_game_dialog.hpp"
#include "ui/menu/about_game_dialog_template.hpp"
#include "ui/menu/about_lifelines_dialog.hpp"
#include "ui/menu/game_cover_templates.hpp"
#include "ui/menu/history_game_cover.hpp"
#include "ui/menu/literature_game_cover.hpp"
#include "ui/menu/music_game_cover.hpp"
#include "ui/menu/vantor_game_cover.hpp"
#include "ui/menu/select_game_templates.hpp"
#include "ui/menu/select_game_view.hpp"
#include "ui/menu/settings_aside_dialog.hpp"
#include "ui/menu/settings_templates.hpp"
#include "ui/menu/start_screen_templates.hpp"
#include "ui/menu/start_screen_view.hpp"
#include "ui/menu/tutorial_dialog.hpp"
#include "ui/menu/tutorial_templates.hpp"
#include "ui/menu/whats_new_dialog.hpp"

namespace sv::app {

namespace {

TemplateRow Icon(std::string_view name, const char* sprite) {
    return TemplateRow::Of<>(std::string(ButtonsBuilder::kIconsFolder) + std::string(name),
                             [sprite](const ScreenLayout& l) { return BuildButtonIcon(l, platform::Sprite(sprite)); });
}

template <typename T>
TemplateRow LifelineButton(LifelineType type) {
    return TemplateRow::Of<T, LifelineElement>(LifelineTemplatePath(type),
                                               [type](const ScreenLayout& l) { return BuildLifelineButton(l, type); });
}

// What both working scenes use: the simple dialog, the code-built buttons and
// the lifeline buttons (the game screen's, and the menu's to choose from).
const SceneTable& SharedTable() {
    static const SceneTable table{
        .dialogs = {DialogRow::Of<SimpleDialog>("[Modal] Simple TEST", BuildSimpleDialog)},
        .templates =
            {
                TemplateRow::Of<platform::Button>(
                    std::string(ButtonsBuilder::kButtonsFolder) + std::string(ButtonsBuilder::kButtonName),
                    BuildSimpleButton),
                Icon(ButtonsBuilder::IconName(ButtonIcons::Play), "ui/icon_play"),
                Icon(ButtonsBuilder::IconName(ButtonIcons::Buy), "ui/icon_buy"),
                Icon(ButtonsBuilder::IconName(ButtonIcons::InterstitialAd), "ui/icon_interstitial_ad"),
                LifelineButton<AudienceHelpLifeline>(LifelineType::AudienceHelp),
                LifelineButton<CanMakeMistakeLifeline>(LifelineType::CanMakeMistake),
                LifelineButton<ChangeQuestionLifeline>(LifelineType::ChangeQuestion),
                LifelineButton<FiftyFiftyLifeline>(LifelineType::FiftyFifty),
                LifelineButton<FriendHelpLifeline>(LifelineType::FriendHelp),
            },
    };
    return table;
}

// The game scene's screens: its side dialogs are kept for the whole scene, its
// widgets are templates the game view places.
const SceneTable& GameTable() {
    static const SceneTable table{
        .views = {ViewRow::Of<GameView>(BuildGameView, true), ViewRow::Of<GameOverView>(BuildGameOverView)},
        .dialogs =
            {
                DialogRow::Kept<ProgressListAsideDialog>("[Modal] Progress List", kProgressListDialogSide,
                                                         BuildProgressListAsideDialog),
                DialogRow::Kept<AskTheAudienceAsideDialog>("[Modal] Ask the Audience", kAudienceDialogSide,
                                                           BuildAskTheAudienceAsideDialog),
                DialogRow::Kept<AskFriendAsideDialog>("[Modal] Phone a Friend", kFriendDialogSide,
                                                      BuildAskFriendAsideDialog),
                DialogRow::Of<TryCollectionDialog>("[Modal] Try Collection Dialog", BuildTryCollectionDialog),
            },
        .templates =
            {
                TemplateRow::Of<AnswerWidget>(std::string(kGameWidgetsFolder) + AnswerWidgetName(0),
                                              [](const ScreenLayout& l) { return BuildAnswerWidget(l, 0); }),
                TemplateRow::Of<AnswerWidget>(std::string(kGameWidgetsFolder) + AnswerWidgetName(1),
                                              [](const ScreenLayout& l) { return BuildAnswerWidget(l, 1); }),
                TemplateRow::Of<AnswerWidget>(std::string(kGameWidgetsFolder) + AnswerWidgetName(2),
                                              [](const ScreenLayout& l) { return BuildAnswerWidget(l, 2); }),
                TemplateRow::Of<AnswerWidget>(std::string(kGameWidgetsFolder) + AnswerWidgetName(3),
                                              [](const ScreenLayout& l) { return BuildAnswerWidget(l, 3); }),
                TemplateRow::Of<QuestionWidget>(std::string(kGameWidgetsFolder) + "QuestionWidget",
                                                BuildQuestionWidget),
                TemplateRow::Of<GameTimerWidget>(std::string(kGameWidgetsFolder) + "GameTimerWidget",
                                                 BuildGameTimerWidget),
                TemplateRow::Of<DragSelect, DragSelectElement, DragSelectOption>(std::string(kGameWidgetsFolder) + std::string(kFireproofSummDragSelectName),
                                            [](const ScreenLayout& l) { return BuildFireproofSummDragSelect(l); }),
            },
    };
    return table;
}

TemplateRow CoverMiniature(std::string_view collection) {
    return TemplateRow::Of<platform::Button>(GameCoverMiniaturePath(collection), [collection](const ScreenLayout& l) {
        return BuildGameCoverMiniature(l, collection);
    });
}

// The menu scene's screens: the start screen first.
const SceneTable& MenuTable() {
    static const SceneTable table{
        .views = {ViewRow::Of<StartScreenView>(BuildStartScreenView, true),
                  ViewRow::Of<SelectGameView>(BuildSelectGameView),
                  ViewRow::Of<SelectLifelinesView>(BuildSelectLifelinesView)},
        .dialogs = {DialogRow::Of<WhatsNewDialog>("[Modal] Whats New", BuildWhatsNewDialog),
                    DialogRow::Of<AboutLifelinesDialog>("[Modal] About Lifelines", BuildAboutLifelinesDialog),
                    DialogRow::Of<AboutGameDialog>("AboutGameDialog", BuildAboutGameDialog),
                    DialogRow::Kept<SettingAsideDialog>("[Modal] Settings", kSettingsDialogSide,
                                                        BuildSettingAsideDialog),
                    DialogRow::Of<TutorialSelectCollectionDialog>(kTutorialCollectionsTemplate,
                                                                  BuildTutorialSelectCollectionDialog),
                    DialogRow::Of<TutorialSelectCollectionDialogPortrait>(
                        kTutorialCollectionsPortraitTemplate, BuildTutorialSelectCollectionDialogPortrait),
                    DialogRow::Of<TutorialSelectLifelinesDialog>(kTutorialLifelinesTemplate,
                                                                 BuildTutorialSelectLifelinesDialog),
                    DialogRow::Of<TutorialSelectLifelinesDialogPortrait>(kTutorialLifelinesPortraitTemplate,
                                                                         BuildTutorialSelectLifelinesDialogPortrait)},
        .templates = {TemplateRow::Of<VantorGameCover>(GameCoverPath("vantor"), BuildVantorGameCover),
                      TemplateRow::Of<HistoryGameCover>(GameCoverPath("history"), BuildHistoryGameCover),
                      TemplateRow::Of<LiteratureGameCover, platform::Dissolve>(GameCoverPath("literature"),
                                                                               BuildLiteratureGameCover),
                      TemplateRow::Of<MusicGameCover>(GameCoverPath("music"), BuildMusicGameCover),
                      CoverMiniature("vantor"), CoverMiniature("history"), CoverMiniature("literature"),
                      CoverMiniature("music")},
    };
    return table;
}

// The toolkit's own page: one dialog class per placement, to watch the motion.
const SceneTable& GalleryTable() {
    static const SceneTable table{
        .dialogs =
            {
                DialogRow::Of<gallery::GalleryCenterDialog>("Gallery/[Modal] Center", gallery::BuildCenterDialog),
                DialogRow::Kept<gallery::GalleryLeftDialog>("Gallery/[Modal] Left", DialogPosition::asideLeft,
                                                            gallery::BuildLeftDialog),
                DialogRow::Kept<gallery::GalleryRightDialog>("Gallery/[Modal] Right", DialogPosition::asideRight,
                                                             gallery::BuildRightDialog),
            },
    };
    return table;
}

}  // namespace

const SceneTable& GameScreens() { return GameTable(); }
const SceneTable& MenuScreens() { return MenuTable(); }
const SceneTable& GalleryScreens() { return GalleryTable(); }

std::string DialogRow::Path() const { return std::string(DialogManager::kTemplateFolder) + name; }

const std::vector<const SceneTable*>& AllTables() {
    static const std::vector<const SceneTable*> tables{&SharedTable(), &MenuTable(), &GameTable(), &GalleryTable()};
    return tables;
}

void RegisterScreenTables(platform::Runtime& runtime) {
    platform::TemplateRegistry& registry = runtime.Templates();
    for (const SceneTable* table : AllTables()) {
        for (const TemplateRow& row : table->templates) {
            registry.Add({row.path, row.components, [build = row.build] { return build(CurrentLayout()); }});
        }
        for (const DialogRow& row : table->dialogs) {
            DialogManager::RegisterName(row.type.type, row.name);
            // The dialog's placement and close flags are the row's, whatever its build function set.
            registry.Add({row.Path(), {row.type}, [row] {
                              std::unique_ptr<platform::SceneObject> object = row.build(CurrentLayout());
                              if (auto* dialog = object->GetComponent<Dialog>()) {
                                  dialog->_dialogPosition = row.position;
                                  dialog->destroyAfterClose = row.destroyAfterClose;
                                  dialog->_disableAfterClose = row.disableAfterClose;
                              }
                              return object;
                          }});
        }
    }
}

}  // namespace sv::app
