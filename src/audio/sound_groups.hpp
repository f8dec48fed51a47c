#pragma once
// The names of the clip groups the game plays. The sound record
// (records/sounds.json) holds a group for each of them.

#include <array>
#include <string_view>

namespace sv {

class SoundGroups {
public:
    SoundGroups() = delete;

    // Music.
    static constexpr std::string_view MENU_THEME = "music_main_menu_theme";                    // looping
    static constexpr std::string_view QUESTION_TIMER = "music_question_timer_tense";          // once, saved
    static constexpr std::string_view QUESTION_NO_TIMER = "music_question_no_timer_loop_tense";  // looping
    static constexpr std::string_view FRIEND_CHAT = "music_friend_chat_holding";              // once, saved
    // Answer and lifeline cues (one-shots).
    static constexpr std::string_view ANSWER_SUSPENSE = "sfx_answer_suspense";
    static constexpr std::string_view ANSWER_RIGHT = "sfx_answer_right";
    static constexpr std::string_view ANSWER_WRONG = "sfx_answer_wrong";
    static constexpr std::string_view ANSWER_SHIELDED_WRONG = "sfx_answer_shielded_wrong";
    static constexpr std::string_view SHIELD_ON = "sfx_answer_shield_on";
    static constexpr std::string_view SHIELD_OFF = "sfx_answer_shield_off";
    static constexpr std::string_view FIFTY_FIFTY = "sfx_fifty_fifty_lifeline";
    static constexpr std::string_view CHANGE_QUESTION = "sfx_change_question_lifeline";
    static constexpr std::string_view PARTICLES_SHIMMERING = "sfx_particles_shimmering";
    // Interface (one-shots).
    static constexpr std::string_view OPEN_DIALOG_CENTER = "ui_open_dialog_center";
    static constexpr std::string_view CLOSE_DIALOG_CENTER = "ui_close_dialog_center";
    static constexpr std::string_view WHOOSH_DIALOG = "ui_whoosh_dialog";
    static constexpr std::string_view WHOOSH_GAME_COLLECTIONS = "ui_whoosh_game_collections";
    static constexpr std::string_view LIFELINE_SLIDE = "ui_lifeline_slide_effect";

    static constexpr std::array<std::string_view, 18> ALL = {
        MENU_THEME,        QUESTION_TIMER,      QUESTION_NO_TIMER,     FRIEND_CHAT,     ANSWER_SUSPENSE,
        ANSWER_RIGHT,      ANSWER_WRONG,        ANSWER_SHIELDED_WRONG, SHIELD_ON,       SHIELD_OFF,
        FIFTY_FIFTY,       CHANGE_QUESTION,     PARTICLES_SHIMMERING,  OPEN_DIALOG_CENTER,
        CLOSE_DIALOG_CENTER, WHOOSH_DIALOG,     WHOOSH_GAME_COLLECTIONS, LIFELINE_SLIDE};
};

}  // namespace sv
