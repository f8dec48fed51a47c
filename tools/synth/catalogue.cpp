#include "catalogue.hpp"

#include "mastering.hpp"
#include "pieces.hpp"

namespace synth {

const std::vector<ClipEntry>& Catalogue() {
    static const std::vector<ClipEntry> clips = {
        {"music_main_menu_theme.ogg", true, MenuTheme},
        {"music_question_timer_tense.ogg", false, QuestionTimerTense},
        {"music_question_no_timer_loop_tense.ogg", true, QuestionNoTimerLoop},
        {"music_friend_chat_holding.ogg", false, FriendChatHolding},
        {"sfx_answer_suspense.ogg", false, AnswerSuspense},
        {"sfx_answer_right.ogg", false, AnswerRight},
        {"sfx_answer_wrong.ogg", false, AnswerWrong},
        {"sfx_answer_shielded_wrong.ogg", false, AnswerShieldedWrong},
        {"sfx_answer_shield_on.ogg", false, ShieldOn},
        {"sfx_answer_shield_off.ogg", false, ShieldOff},
        {"sfx_fifty_fifty_lifeline.ogg", false, FiftyFifty},
        {"sfx_change_question_lifeline.ogg", false, ChangeQuestion},
        {"sfx_particles_shimmering_1.ogg", false, [] { return ParticlesShimmering(1); }},
        {"sfx_particles_shimmering_2.ogg", false, [] { return ParticlesShimmering(2); }},
        {"sfx_particles_shimmering_3.ogg", false, [] { return ParticlesShimmering(3); }},
        {"ui_open_dialog_center.ogg", false, OpenDialogCenter},
        {"ui_close_dialog_center.ogg", false, CloseDialogCenter},
        {"ui_whoosh_dialog_1.ogg", false, [] { return WhooshDialog(1); }},
        {"ui_whoosh_dialog_2.ogg", false, [] { return WhooshDialog(2); }},
        {"ui_whoosh_game_collections_1.ogg", false, [] { return WhooshGameCollections(1); }},
        {"ui_whoosh_game_collections_2.ogg", false, [] { return WhooshGameCollections(2); }},
        {"ui_whoosh_game_collections_3.ogg", false, [] { return WhooshGameCollections(3); }},
        {"ui_lifeline_slide_effect_1.ogg", false, [] { return LifelineSlide(1); }},
        {"ui_lifeline_slide_effect_2.ogg", false, [] { return LifelineSlide(2); }},
    };
    return clips;
}

Stereo Master(const ClipEntry& clip, double ceilingDb) {
    Stereo sound = clip.render();
    RemoveDc(sound, clip.loop);
    if (clip.loop) {
        // Pointwise gain and a memoryless soft knee keep the cut seamless.
        Normalise(sound, kTargetRmsDb, ceilingDb);
        return sound;
    }
    TrimTail(sound, -60.0);
    Normalise(sound, kTargetRmsDb, ceilingDb);
    FadeIn(sound, 0.002);
    FadeOut(sound, 0.03);
    return sound;
}

}  // namespace synth
