// The committed art library: every clip under assets/art is sound for the animation cache, and
// every animation key of the game has its clip.
#include "runtime/ArtLibrary.h"
#include "runtime/ClipError.h"
#include "runtime/ClipRenderer.h"
#include "runtime/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>

using namespace rt;

namespace {

const std::string ART = std::string(HALDRUN2_ASSETS_DIR) + "/art";

nlohmann::json manifest() {
    std::ifstream in(ART + "/manifest.json");
    return nlohmann::json::parse(in);
}

class ArtAssets : public ::testing::Test {
protected:
    void SetUp() override {
        setAssetsDir(HALDRUN2_ASSETS_DIR);
        ArtLibrary::clearCache();
        man = manifest();
    }
    void TearDown() override {
        ArtLibrary::clearCache();
        setAssetsDir("");
    }
    nlohmann::json man;
};

bool whole(double v) {
    return v == std::floor(v);
}

// The box of the pixels a frame covers (alpha above 2 of 255), in clip coordinates, from a
// bitmap rendered over the rectangle r; empty when nothing is drawn.
ClipBox paintedBox(const Bitmap& b, const IntRect& r) {
    ClipBox box;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if ((b.getPixel(x, y) >> 24) > 2) {
                box.addPoint(r.x + x, r.y + y);
                box.addPoint(r.x + x + 1, r.y + y + 1);
            }
    return box;
}

// How far around e_bounds the frames are rendered to find ink that e_bounds would cut off.
constexpr int SEARCH = 48;

} // namespace

TEST_F(ArtAssets, EveryClipFileIsInTheManifestAndBack) {
    std::set<std::string> files;
    for (const auto& name : ArtLibrary::clipNames("art/"))
        files.insert(name);
    for (const auto& name : files)
        EXPECT_TRUE(man["clips"].contains(name)) << name << ".svg is not in the manifest";
    for (const auto& [name, entry] : man["clips"].items())
        EXPECT_TRUE(files.count(name)) << name << " is in the manifest but has no file";
    EXPECT_GE(files.size(), 430u);
}

// Parses, has the manifest's frame count, integer e_bounds with the registration point inside,
// and every pixel that any frame paints (outlines included) inside e_bounds.
TEST_F(ArtAssets, EveryClipIsSoundForTheCache) {
    int checked = 0;
    for (const auto& [name, entry] : man["clips"].items()) {
        SCOPED_TRACE(name);
        std::shared_ptr<const ClipData> clip;
        try {
            clip = ArtLibrary::load(name);
        } catch (const ClipError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        EXPECT_EQ(clip->totalFrames(), entry["frames"].get<uint32_t>());
        auto rect = clip->boundsRect();
        if (!rect) {
            ADD_FAILURE() << "no e_bounds";
            continue;
        }
        EXPECT_TRUE(whole(rect->x) && whole(rect->y) && whole(rect->width) && whole(rect->height))
            << rect->x << " " << rect->y << " " << rect->width << " " << rect->height;
        EXPECT_TRUE(rect->x <= 0 && rect->right() >= 0 && rect->y <= 0 && rect->bottom() >= 0)
            << "registration point outside " << rect->x << " " << rect->y << " " << rect->width << " "
            << rect->height;
        // render well beyond e_bounds and look for any pixel outside it
        IntRect wide{int(rect->x) - SEARCH, int(rect->y) - SEARCH, int(rect->width) + 2 * SEARCH,
                     int(rect->height) + 2 * SEARCH};
        auto frames = ClipRenderer::renderFrames(*clip, wide);
        for (size_t f = 0; f < frames.size(); ++f) {
            ClipBox ink = paintedBox(frames[f], wide);
            if (ink.empty) continue;
            EXPECT_TRUE(ink.x >= rect->x && ink.y >= rect->y && ink.right() <= rect->right() &&
                        ink.bottom() <= rect->bottom())
                << "frame " << f + 1 << " has ink at " << ink.x << ", " << ink.y << " to " << ink.right()
                << ", " << ink.bottom();
        }
        ++checked;
    }
    EXPECT_GE(checked, 430);
}

// Every key of the catalogue, in families, with the clip it is registered under.
TEST_F(ArtAssets, EveryAnimationKeyHasItsClip) {
    const auto& keys = man["keys"];
    ASSERT_EQ(keys.size(), 430u);
    const std::map<std::string, std::string> renamed = {
        {"PlayerSwordBackHand_mc", "PlayerSwordBg_mc"},
        {"PlayerAk47BackHand_mc", "PlayerAk47Bg_mc"},
        {"PlayerMp5BackHand_mc", "PlayerMp5Bg_mc"},
        {"PlayerRevolverShot_mc", "Player357MagnumShot_mc"},
        {"PlayerRevolverReload_mc", "Player357MagnumReload_mc"},
        {"PlayerRevolverBg_mc", "Player357MagnumBg_mc"},
        {"PlayerFlareGunShot_mc", "PlayerFlaregunShot_mc"},
        {"PlayerFlareGunReload_mc", "PlayerFlaregunReload_mc"},
        {"PlayerBodyStandNacked_mc", "PlayerBodyStandNaked_mc"},
        {"PlayerBodyRunNacked_mc", "PlayerBodyRunNaked_mc"},
        {"PlayerBodyJumpNacked_mc", "PlayerBodyJumpNaked_mc"},
        {"EffectFireBallSmoke_mc", "EffectFireballSmoke_mc"},
        {"Buttom_mc", "Button_mc"},
    };
    // keys per family 1..40, in registration order
    const int familySize[40] = {38, 5, 15, 12, 3,  1, 10, 3, 4,  3, 2,  23, 5, 13, 19, 8,  5, 13, 22, 6,
                                11, 6, 13, 9,  16, 6, 6,  8, 16, 7, 10, 7,  7, 18, 15, 21, 3, 22, 6,  13};
    int perFamily[41] = {};
    std::set<std::string> seen;
    int weak = 0, lastFamily = 1;
    for (const auto& k : keys) {
        std::string key = k["key"], clip = k["clip"];
        int family = k["family"];
        SCOPED_TRACE(key);
        EXPECT_TRUE(seen.insert(key).second) << "key listed twice";
        EXPECT_EQ(key.substr(key.size() - 3), "_mc");
        ASSERT_TRUE(family >= 1 && family <= 40);
        EXPECT_GE(family, lastFamily) << "families out of order";
        lastFamily = family;
        ++perFamily[family];
        auto it = renamed.find(key);
        EXPECT_EQ(clip, it == renamed.end() ? key : it->second);
        EXPECT_TRUE(ArtLibrary::exists(clip)) << "no clip " << clip;
        bool isWeak = k["weak"];
        EXPECT_EQ(isWeak, family == 20 || family == 22 || family == 26);
        weak += isWeak;
    }
    for (int f = 1; f <= 40; ++f)
        EXPECT_EQ(perFamily[f], familySize[f - 1]) << "family " << f;
    EXPECT_EQ(weak, 18);
    // a renamed key's own name is no clip: the cache must ask for the registered clip
    for (const auto& [key, clip] : renamed)
        EXPECT_FALSE(ArtLibrary::exists(key)) << key;
}

// Frame-number contracts the game relies on: one-shot effects end on an empty frame (they are
// killed before it is drawn) and loops close on a copy of their first frame.
TEST_F(ArtAssets, OneShotEffectsEndEmptyAndLoopsClose) {
    for (const char* name :
         {"EffectAk47Shot_mc", "EffectHitToEnemy_mc", "EffectHitToToxicEnemy_mc", "ParticleSparkYellow_mc",
          "EffectExplosion_mc", "EffectBulletCaseAk47_mc", "FlashYellow_mc", "EffectDustSmall1_mc"}) {
        SCOPED_TRACE(name);
        auto clip = ArtLibrary::load(name);
        auto r = *clip->boundsRect();
        auto frames = ClipRenderer::renderFrames(*clip, {int(r.x), int(r.y), int(r.width), int(r.height)});
        Bitmap empty(frames.back().width(), frames.back().height());
        EXPECT_TRUE(frames.back() == empty) << "last frame is drawn";
        EXPECT_FALSE(frames.front() == empty) << "first frame is empty";
    }
    for (const char* name : {"PlayerBodyRunGreen_mc", "PlayerLegsRunGreen_mc", "PlayerBackpackRun_mc",
                             "PlayerBodyStandGreen_mc", "ZombieGreenWalk_mc", "ZombieBlueStand_mc",
                             "SkeletonBasicWalk_mc", "HulkGreenWalk_mc", "ZombieArmorOrangeAttack_mc"}) {
        SCOPED_TRACE(name);
        auto clip = ArtLibrary::load(name);
        auto r = *clip->boundsRect();
        auto frames = ClipRenderer::renderFrames(*clip, {int(r.x), int(r.y), int(r.width), int(r.height)});
        EXPECT_TRUE(frames.front() == frames.back()) << "last frame differs from the first";
    }
}
