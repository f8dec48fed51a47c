#pragma once
// The keys of everything the game stores between runs, and a few fixed paths
// and names. The texts are what earlier versions stored: never change them.
//
// Keys ending in an underscore are either prefixes (a collection id, a socket
// number or a tutorial name follows, in decimal without leading zeros) or keep
// the underscore although nothing follows ("focusedGameCollection_",
// "selectedGameCollection_", "selectedGameHardness_").

#include <string_view>

namespace sv {

class StringConstants {
public:
    StringConstants() = delete;

    static constexpr std::string_view QUESTIONS_PATH = "questions/";  // question banks
    static constexpr std::string_view QUOTES_PATH = "quotes/";        // the quotes file
    static constexpr std::string_view MENU_SCENE_NAME = "MenuScene";
    static constexpr std::string_view GAME_SCENE_NAME = "GameScene";
    static constexpr std::string_view FOCUSED_GAME_COLLECTION = "focusedGameCollection_";
    static constexpr std::string_view SELECTED_GAME_COLLECTION = "selectedGameCollection_";
    static constexpr std::string_view GAME_COLLECTION_PURCHASED = "gameCollectionPurchased_";      // + collection id
    static constexpr std::string_view GAME_COLLECTION_TRYING_ATTEMPTS = "gameCollectionTrying_";   // + collection id
    static constexpr std::string_view SELECTED_LIFELINE = "selectedLifeline_";                     // + socket 0..2
    static constexpr std::string_view SELECTED_GAME_HARDNESS = "selectedGameHardness_";
    static constexpr std::string_view MONEY = "Money";
    static constexpr std::string_view SETTINGS_MUSIC = "settingsMusic";
    static constexpr std::string_view SETTINGS_SAVE_SELECTED_LIFELINES = "settingsRememberSelectedLifelines";
    static constexpr std::string_view SETTINGS_TIMED_GAME = "settingsTimedGame";
    static constexpr std::string_view SETTINGS_SCREEN_ORIENTATION = "settingsScreenOrientation";
    static constexpr std::string_view TUTORIAL = "tutorialShowed_";  // + tutorial name
    static constexpr std::string_view TUTORIAL_SELECT_GAME_COLLECTION = "selectGameCollection";
    static constexpr std::string_view TUTORIAL_SELECT_LIFELINES = "selectLifelines";
    static constexpr std::string_view APP_VERSION = "appVersion";
};

}  // namespace sv
