// The sound record we ship and the clips the build synthesised for it: a
// group for every name the game plays and none it does not, every clip there
// with its length, loops that run on into their start without a click, and
// every clip at the same loudness, centred on zero, without clipping. The
// clips ship as Ogg Vorbis, so the checks of what is heard run on the decoded
// samples: lossy coding must not break a seam or push a peak over.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "audio/sound_groups.hpp"
#include "audio/sounds_record.hpp"
#include "core/string_constants.hpp"
#include "audio/ogg_fixture.hpp"
#include "platform/audio/audio_file_info.hpp"

namespace {

const std::filesystem::path kBuildData = SV_TEST_DATA_DIR;

sv::SoundsRecord ShippedRecord() { return sv::SoundsRecord::Load(platform::Resources(SV_SOURCE_DATA_DIR)); }

const sv::SoundsRecord::ClipGroup* Group(const sv::SoundsRecord& record, std::string_view id) {
    for (const auto& g : record.clipGroups) {
        if (g.id == id) return &g;
    }
    return nullptr;
}

double Db(double gain) { return 20.0 * std::log10(std::max(gain, 1e-12)); }

// Loudness as the synthesiser masters it: the RMS of the 50 ms windows that
// are no more than 45 dB below the loudest one (so the tail of a short cue
// does not count as quiet playing).
double ActiveRmsDb(const audio_test::Pcm& pcm) {
    const std::size_t window = static_cast<std::size_t>(pcm.sampleRate / 20) * static_cast<std::size_t>(pcm.channels);
    std::vector<double> energy;
    for (std::size_t start = 0; start < pcm.samples.size(); start += window) {
        const std::size_t end = std::min(pcm.samples.size(), start + window);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i) sum += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
        energy.push_back(sum / static_cast<double>(end - start));
    }
    const double loudest = *std::max_element(energy.begin(), energy.end());
    const double quietest = loudest * std::pow(10.0, -4.5);  // energy: 45 dB of level is 10^4.5
    double sum = 0.0;
    int count = 0;
    for (double e : energy) {
        if (e >= quietest) {
            sum += e;
            ++count;
        }
    }
    return Db(std::sqrt(sum / count));
}

TEST(ShippedSounds, RecordHasAGroupForEveryNameTheGamePlaysAndNoOther) {
    const sv::SoundsRecord record = ShippedRecord();
    std::set<std::string> named(sv::SoundGroups::ALL.begin(), sv::SoundGroups::ALL.end());
    std::set<std::string> authored;
    for (const auto& g : record.clipGroups) authored.insert(g.id);
    EXPECT_EQ(authored, named);
    EXPECT_EQ(record.clipGroups.size(), authored.size()) << "a second group of a name could never play";

    // Both kinds of snapshot the game can ask for exist.
    for (auto kind : {sv::AvailableMixerSnapshots::Normal, sv::AvailableMixerSnapshots::InDialog}) {
        EXPECT_TRUE(std::any_of(record.snapshots.begin(), record.snapshots.end(),
                                [kind](const auto& s) { return s.snapshotType == kind; }));
    }
}

TEST(ShippedSounds, EveryMusicNamesTheScenesThatPlayItAndOnlyScenesThatExist) {
    // A misspelt scene would let the music go in every scene, so it would
    // be decoded again, and start late, each time it is played.
    const std::set<std::string> scenes = {std::string(sv::StringConstants::MENU_SCENE_NAME),
                                          std::string(sv::StringConstants::GAME_SCENE_NAME)};
    for (const auto& group : ShippedRecord().clipGroups) {
        SCOPED_TRACE(group.id);
        if (group.mixer == "Music") {
            EXPECT_FALSE(group.scenes.empty()) << "music is held only where it plays";
        }
        for (const std::string& scene : group.scenes) EXPECT_TRUE(scenes.contains(scene)) << scene;
    }
}

TEST(ShippedSounds, EveryClipWasSynthesisedWithItsLength) {
    const sv::SoundsRecord record = ShippedRecord();
    for (const auto& group : record.clipGroups) {
        for (const std::string& clip : group.clips) {
            SCOPED_TRACE(clip);
            std::string error;
            const auto info = platform::ReadAudioFileInfo(kBuildData / clip, error);
            ASSERT_TRUE(info.has_value()) << error;
            EXPECT_EQ(info->sampleRate, 44100);
            EXPECT_EQ(info->channels, 2);
            EXPECT_GT(info->lengthSeconds, 0.3);
        }
    }
    // The timed question music lasts the whole 30-second countdown, and the
    // cues are short enough not to pile up.
    std::string error;
    const auto timed = platform::ReadAudioFileInfo(
        kBuildData / Group(record, sv::SoundGroups::QUESTION_TIMER)->clips.front(), error);
    ASSERT_TRUE(timed.has_value()) << error;
    EXPECT_GE(timed->lengthSeconds, 30.0);
    for (std::string_view id : sv::SoundGroups::ALL) {
        if (id.substr(0, 6) == "music_") continue;
        for (const std::string& clip : Group(record, id)->clips) {
            const auto info = platform::ReadAudioFileInfo(kBuildData / clip, error);
            ASSERT_TRUE(info.has_value()) << clip;
            EXPECT_LT(info->lengthSeconds, 4.0) << clip;
        }
    }
}

TEST(ShippedSounds, LoopsRunOnIntoTheirStartWithoutAStep) {
    const sv::SoundsRecord record = ShippedRecord();
    for (std::string_view id : {sv::SoundGroups::MENU_THEME, sv::SoundGroups::QUESTION_NO_TIMER}) {
        for (const std::string& clip : Group(record, id)->clips) {
            SCOPED_TRACE(clip);
            const auto pcm = audio_test::DecodeOgg(kBuildData / clip);
            ASSERT_TRUE(pcm.has_value());
            const std::size_t frames = pcm->Frames();
            const auto channels = static_cast<std::size_t>(pcm->channels);
            ASSERT_GT(frames, 44100u);
            // The jump from the last frame to the first is no larger than the
            // steps between neighbouring frames inside the clip.
            std::vector<float> steps;
            steps.reserve(frames * channels);
            for (std::size_t f = 1; f < frames; ++f) {
                for (std::size_t c = 0; c < channels; ++c) {
                    steps.push_back(std::fabs(pcm->samples[f * channels + c] - pcm->samples[(f - 1) * channels + c]));
                }
            }
            const auto percentile = steps.begin() + static_cast<long>(steps.size() * 99 / 100);
            std::nth_element(steps.begin(), percentile, steps.end());
            const float typical = *percentile;
            for (std::size_t c = 0; c < channels; ++c) {
                const float wrap = std::fabs(pcm->samples[c] - pcm->samples[(frames - 1) * channels + c]);
                EXPECT_LE(wrap, typical) << "channel " << c;
            }
            // Neither end is faded: a downbeat may be louder than the bar
            // before it, but both ends play at the level of the piece.
            auto rms = [&](std::size_t from, std::size_t count) {
                double sum = 0.0;
                for (std::size_t i = from * channels; i < (from + count) * channels; ++i) {
                    sum += static_cast<double>(pcm->samples[i]) * pcm->samples[i];
                }
                return std::sqrt(sum / static_cast<double>(count * channels));
            };
            const std::size_t edge = 4410;  // 100 ms
            const double whole = Db(rms(0, frames));
            EXPECT_GT(Db(rms(0, edge)), whole - 10.0);
            EXPECT_GT(Db(rms(frames - edge, edge)), whole - 10.0);
        }
    }
}

TEST(ShippedSounds, EveryClipHasTheSameLoudnessAndNoneClips) {
    const sv::SoundsRecord record = ShippedRecord();
    for (const auto& group : record.clipGroups) {
        for (const std::string& clip : group.clips) {
            SCOPED_TRACE(clip);
            const auto pcm = audio_test::DecodeOgg(kBuildData / clip);
            ASSERT_TRUE(pcm.has_value());
            float peak = 0.0f;
            double sum = 0.0;
            for (float s : pcm->samples) {
                peak = std::max(peak, std::fabs(s));
                sum += s;
            }
            EXPECT_LT(Db(peak), -0.9);
            EXPECT_LT(std::fabs(sum / static_cast<double>(pcm->samples.size())), 1e-3) << "no constant offset";
            EXPECT_NEAR(ActiveRmsDb(*pcm), -18.0, 1.0);
        }
    }
}

}  // namespace
