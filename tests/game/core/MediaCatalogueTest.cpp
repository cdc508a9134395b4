// The whole catalogue from the assets: every sound id plays a sound of its own, every music
// key plays its track.
#include "game/core/Media.h"
#include "game/core/Music.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/VorSoundManager.h"

#include "runtime/Loudness.h"
#include "runtime/MidiScore.h"
#include "runtime/Mixer.h"
#include "runtime/Paths.h"
#include "runtime/SoundChannel.h"
#include "runtime/Synth.h"
#include "runtime/SynthRecipe.h"
#include "runtime/MusicTrack.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class MediaCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        VorG::width = 800;
        VorG::height = 600;
        VorG::widthHalf = 400;
        VorG::heightHalf = 300;
        VorSoundManager::masterVolume = 0.9;
        rt::Mixer::setCurrent(&mixer);
        VorG::logHandler = [this](const std::string& text, int kind) { logs.push_back({text, kind}); };
    }
    void TearDown() override {
        rt::Mixer::setCurrent(nullptr);
        VorG::logHandler = nullptr;
        rt::setAssetsDir("");
    }

    rt::Mixer mixer{rt::Mixer::Output::Headless};
    std::vector<std::pair<std::string, int>> logs;
};

// What the manager plays for the id, flat, from its start to its end (left channel).
std::vector<int16_t> hear(VorSoundManager& manager, rt::Mixer& mixer, const std::string& id) {
    std::vector<int16_t> heard;
    if (!manager.play(id)) return heard;
    std::vector<int16_t> block(2048 * 2);
    for (int i = 0; i < 400 && manager.isPlaying(id); i++) {
        mixer.render(block.data(), 2048);
        for (size_t k = 0; k < block.size(); k += 2)
            heard.push_back(block[k]);
        manager.update();
    }
    while (!heard.empty() && heard.back() == 0)
        heard.pop_back();
    return heard;
}

} // namespace

TEST_F(MediaCatalogueTest, EverySoundIdPlaysASoundOfItsOwn) {
    VorSoundManager manager;
    Media::initSounds(&manager);
    EXPECT_TRUE(logs.empty()) << logs.front().first;
    std::map<std::string, std::vector<int16_t>> heard;
    for (const auto& e : Media::SOUNDS) {
        SCOPED_TRACE(e.id);
        auto s = hear(manager, mixer, e.id);
        ASSERT_FALSE(s.empty());
        const auto l = rt::Loudness::measure(s, 1, rt::Mixer::RATE);
        // Flat sounds play at the manager's master volume 0.9 (-0.9 dB).
        EXPECT_LE(l.peakDb, -1.0 + 20 * std::log10(0.9) + 0.05) << "peak " << l.peakDb;
        // Levelled by loudness, not by peak: a soft sound has its peak well down, but is heard.
        EXPECT_GT(l.momentaryMax, -36) << "near silent: " << l.momentaryMax << " LUFS";
        EXPECT_GT(l.rmsDb, -36) << "near silent: rms " << l.rmsDb;
        EXPECT_EQ(0u, l.clipped);
        EXPECT_LT(s.size(), size_t(rt::Mixer::RATE) * 3); // effects, not tracks
        heard[e.id] = std::move(s);
    }
    // One sound per recipe: distinct everywhere but for the one shared death sound.
    std::map<std::vector<int16_t>, std::string> seen;
    for (const auto& e : Media::SOUNDS) {
        auto [it, fresh] = seen.emplace(heard[e.id], e.id);
        if (std::string(e.id) == "kill_robobot_boss") {
            EXPECT_EQ("kill_skeleton", it->second);
        } else {
            EXPECT_TRUE(fresh) << e.id << " sounds exactly like " << it->second;
        }
    }
    EXPECT_NE(heard["moti_multi_kill"], heard["moti_mega_kill"]);
    EXPECT_EQ(128u, seen.size());
}

TEST_F(MediaCatalogueTest, RecipesReadWithoutComplaint) {
    // A misspelt field keeps its default silently only where the reader does not know it;
    // every field it knows must be in range.
    for (const auto& e : Media::SOUNDS) {
        std::ifstream in(Media::recipePath(e.recipe));
        ASSERT_TRUE(in) << e.recipe;
        std::vector<std::string> problems;
        rt::SynthRecipe::fromJson(nlohmann::json::parse(in), &problems);
        EXPECT_TRUE(problems.empty()) << e.recipe << ": " << problems.front();
    }
}

namespace {

struct Style {
    const char* prefix;
    double minSeconds, maxSeconds, minTempo, maxTempo;
};

// What each kind of track is for: the action tracks drive, the quiet ones breathe, the
// transitions are short.
const Style STYLES[] = {
    {"menu", 60, 150, 90, 130},          {"action_music", 60, 150, 140, 170}, {"normal_music", 60, 150, 90, 125},
    {"quiet_music", 60, 150, 60, 90},    {"boss_music", 60, 150, 120, 160},   {"transition", 8, 20, 60, 170},
};

} // namespace

TEST_F(MediaCatalogueTest, EveryMusicKeyPlaysItsTrackAtTheMusicsOneLoudness) {
    // The effects' loudness (every fourth of them), to keep the music under it.
    std::vector<double> effects;
    for (size_t i = 0; i < Media::SOUNDS.size(); i += 4) {
        std::ifstream in(Media::recipePath(Media::SOUNDS[i].recipe));
        const auto l = rt::Loudness::measure(rt::Synth::render(rt::SynthRecipe::fromJson(nlohmann::json::parse(in))));
        // The loudest moment of each, as the mix levels them, at the master volume.
        if (l.momentaryMax > -199) effects.push_back(l.momentaryMax + 20 * std::log10(0.9));
    }
    ASSERT_GT(effects.size(), 20u);
    std::sort(effects.begin(), effects.end());
    const double effectsMedian = effects[effects.size() / 2];

    VorProcessor processor;
    Music music(&processor);
    Media::initMusic(&music);
    EXPECT_TRUE(logs.empty()) << logs.front().first;
    const auto gains = Media::musicGains();
    for (const char* key : Media::MUSIC) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(music.hasTrack(key));
        EXPECT_EQ(1u, gains.count(key)); // measured and levelled
        std::string error;
        auto track = rt::MusicTrack::loadMidi(Media::musicPath(key), &error);
        ASSERT_TRUE(track) << error;
        const Style* style = nullptr;
        for (const auto& s : STYLES)
            if (std::string(key).rfind(s.prefix, 0) == 0) style = &s;
        ASSERT_NE(nullptr, style);
        const double seconds = track->lengthMs() / 1000;
        EXPECT_GE(seconds, style->minSeconds);
        EXPECT_LE(seconds, style->maxSeconds);
        EXPECT_GE(track->score()->tempo(), style->minTempo);
        EXPECT_LE(track->score()->tempo(), style->maxTempo);

        // A second from the middle, through the player as the game starts a track.
        music.reset();
        music.play(key, track->lengthMs() / 2);
        ASSERT_TRUE(music.playing());
        EXPECT_EQ(1u, mixer.playingCount());
        std::vector<int16_t> out(static_cast<size_t>(rt::Mixer::RATE) * 2);
        mixer.render(out.data(), out.size() / 2);
        const auto l = rt::Loudness::measure(out, 2, rt::Mixer::RATE);
        EXPECT_EQ(0u, l.clipped);
        // Held notes sound from the start position too, so a slice anywhere is heard.
        EXPECT_GT(l.rmsDb, -40) << "near silent";
        EXPECT_GT(l.lufs, -41); // the music plays at -32.4 LUFS (-28 at full volume, times 0.6)
        EXPECT_LT(l.lufs, effectsMedian - 6) << "not under the effects (" << effectsMedian << " LUFS)";
    }
    music.reset();
}

// Every track the player repeats (all but the transitions, which hand over to the next track)
// runs straight on into its own start: over the two seconds around the seam, the level of every
// 400 ms stays within 6 dB of the track's average. A ring-out after the last bar, or a bar that
// is half silence, falls out of it.
TEST_F(MediaCatalogueTest, EveryLoopingTrackRunsOnAcrossItsSeam) {
    VorProcessor processor;
    Music music(&processor);
    Media::initMusic(&music);
    constexpr size_t BLOCK = 1024; // about the device's buffer: the restart waits for the block after the end
    constexpr size_t RATE = rt::Mixer::RATE;
    constexpr size_t WINDOW = RATE * 4 / 10, HOP = RATE / 10;
    for (const char* key : Media::MUSIC) {
        if (std::string(key).rfind("transition", 0) == 0) continue;
        SCOPED_TRACE(key);
        auto track = rt::MusicTrack::loadMidi(Media::musicPath(key));
        ASSERT_TRUE(track);
        const size_t seam = static_cast<size_t>(std::llround(track->lengthMs() * RATE / 1000));

        // Through the player, as the game hears it: the first play, then the repeat it starts.
        music.reset();
        music.play(key);
        std::vector<double> power; // the two channels' mean square, frame by frame
        power.reserve(seam + 2 * RATE);
        std::vector<int16_t> block(BLOCK * 2);
        while (power.size() < seam + RATE + BLOCK) {
            mixer.render(block.data(), BLOCK);
            for (size_t k = 0; k < block.size(); k += 2)
                power.push_back((double(block[k]) * block[k] + double(block[k + 1]) * block[k + 1]) / 2);
            mixer.pump();
            ASSERT_TRUE(music.playing());
        }
        auto db = [&](size_t from, size_t to) {
            double sum = 0;
            for (size_t i = from; i < to; i++)
                sum += power[i];
            return 10 * std::log10(std::max(sum / double(to - from), 1e-9) / (32768.0 * 32768.0));
        };
        const double average = db(0, seam);
        ASSERT_GT(average, -40);
        double worst = 0, worstAt = 0;
        for (size_t at = seam - RATE; at + WINDOW <= seam + RATE; at += HOP) {
            const double off = db(at, at + WINDOW) - average;
            if (std::abs(off) > std::abs(worst)) {
                worst = off;
                worstAt = (double(at) - double(seam)) / RATE;
            }
        }
        EXPECT_LE(std::abs(worst), 6) << worst << " dB against the average (" << average << " dBFS) in the 400 ms from "
                                      << worstAt << " s about the seam";
    }
    music.reset();
}
