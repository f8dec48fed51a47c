#include "catalogue.hpp"

#include "mastering.hpp"
#include "pieces.hpp"

namespace synth {

const std::vector<ClipEntry>& Catalogue() {
    static const std::vector<ClipEntry> clips = {
        {"music_main_menu_theme.wav", true, MenuTheme},
        {"music_question_timer_tense.wav", false, QuestionTimerTense},
        {"music_question_no_timer_loop_tense.wav", true, QuestionNoTimerLoop},
        {"music_friend_chat_holding.wav", false, FriendChatHolding},
        {"sfx_answer_suspense.wav", false, AnswerSuspense},
        {"sfx_answer_right.wav", false, AnswerRight},
        {"sfx_answer_wrong.wav", false, AnswerWrong},
        {"sfx_answer_shielded_wrong.wav", false, AnswerShieldedWrong},
        {"sfx_answer_shield_on.wav", false, ShieldOn},
        {"sfx_answer_shield_off.wav", false, ShieldOff},
        {"sfx_fifty_fifty_lifeline.wav", false, FiftyFifty},
        {"sfx_change_question_lifeline.wav", false, ChangeQuestion},
        {"sfx_particles_shimmering_1.wav", false, [] { return ParticlesShimmering(1); }},
        {"sfx_particles_shimmering_2.wav", false, [] { return ParticlesShimmering(2); }},
        {"sfx_particles_shimmering_3.wav", false, [] { return ParticlesShimmering(3); }},
        {"ui_open_dialog_center.wav", false, OpenDialogCenter},
        {"ui_close_dialog_center.wav", false, CloseDialogCenter},
        {"ui_whoosh_dialog_1.wav", false, [] { return WhooshDialog(1); }},
        {"ui_whoosh_dialog_2.wav", false, [] { return WhooshDialog(2); }},
        {"ui_whoosh_game_collections_1.wav", false, [] { return WhooshGameCollections(1); }},
        {"ui_whoosh_game_collections_2.wav", false, [] { return WhooshGameCollections(2); }},
        {"ui_whoosh_game_collections_3.wav", false, [] { return WhooshGameCollections(3); }},
        {"ui_lifeline_slide_effect_1.wav", false, [] { return LifelineSlide(1); }},
        {"ui_lifeline_slide_effect_2.wav", false, [] { return LifelineSlide(2); }},
    };
    return clips;
}

Stereo Master(const ClipEntry& clip) {
    Stereo sound = clip.render();
    RemoveDc(sound, clip.loop);
    if (clip.loop) {
        // Pointwise gain and a memoryless soft knee keep the cut seamless.
        Normalise(sound, kTargetRmsDb, kCeilingDb);
        return sound;
    }
    TrimTail(sound, -60.0);
    Normalise(sound, kTargetRmsDb, kCeilingDb);
    FadeIn(sound, 0.002);
    FadeOut(sound, 0.03);
    return sound;
}

}  // namespace synth
