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
#include "runtime/SynthRecipe.h"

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
        EXPECT_GT(l.peakDb, -12) << "peak " << l.peakDb;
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
