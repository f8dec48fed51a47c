#pragma once
// Every clip the game plays, before mastering. Loops come back already cut
// to one seamless cycle.

#include <cstdint>

#include "dsp.hpp"

namespace synth {

// Music.
Stereo MenuTheme();            // loop: D minor, 96 bpm, 16 bars
Stereo QuestionTimerTense();   // once: A minor, 120 bpm, 30 s of build-up and a final hit
Stereo QuestionNoTimerLoop();  // loop: E minor, 100 bpm, 8 bars
Stereo FriendChatHolding();    // once: F major lounge, 92 bpm, 12 bars

// Answer and lifeline cues.
Stereo AnswerSuspense();
Stereo AnswerRight();
Stereo AnswerWrong();
Stereo AnswerShieldedWrong();
Stereo ShieldOn();
Stereo ShieldOff();
Stereo FiftyFifty();
Stereo ChangeQuestion();
Stereo ParticlesShimmering(std::uint64_t variant);

// Interface.
Stereo OpenDialogCenter();
Stereo CloseDialogCenter();
Stereo WhooshDialog(std::uint64_t variant);
Stereo WhooshGameCollections(std::uint64_t variant);
Stereo LifelineSlide(std::uint64_t variant);

}  // namespace synth
