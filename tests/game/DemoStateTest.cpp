#include "game/DemoState.h"
#include "game/DemoBlast.h"
#include "game/DemoCrate.h"
#include "game/DemoWalker.h"
#include "runtime/App.h"
#include "runtime/Bitmap.h"
#include "runtime/Paths.h"
#include "runtime/Stage.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/Vorrel.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/utils/VorKeyboard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

class DemoStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::reset();
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        rt::AppOptions options;
        options.headless = true;
        app = std::make_unique<rt::App>(options);
        engine = std::make_unique<Vorrel>(800, 600, Vorrel::stateClass<DemoState>());
        VorG::setFramerate(35);
        app->stage().addChild(engine.get());
        demo = static_cast<DemoState*>(VorG::state());
        ASSERT_NE(demo, nullptr);
    }
    void TearDown() override {
        engine.reset();
        app.reset();
        rt::setAssetsDir("");
    }
    void frames(int n) { app->runFrames(n, 28); }
    std::vector<DemoCrate*> living() {
        std::vector<DemoCrate*> out;
        for (VorObject* m : demo->crates().members)
            if (m && m->exists) out.push_back(static_cast<DemoCrate*>(m));
        return out;
    }

    std::unique_ptr<rt::App> app;
    std::unique_ptr<Vorrel> engine;
    DemoState* demo = nullptr;
};

TEST_F(DemoStateTest, CachesItsClipsThenBuildsTheSceneOnTheFrameworksPhysics) {
    frames(10);
    ASSERT_TRUE(demo->ready());
    EXPECT_DOUBLE_EQ(demo->progress(), 100);
    EXPECT_EQ(VorG::physics, demo->physics());
    EXPECT_FALSE(demo->physics()->pause);
    for (const char* key : {"demo_crate_small", "demo_crate_big", "demo_zombie_walk", "demo_hero_legs",
                            "demo_hero_body", "demo_hero_head", "demo_blast"}) {
        auto anim = VorG::animationCache->getAnim(key);
        EXPECT_GE(anim->frames->size(), 1u) << key;
    }
    EXPECT_EQ(demo->zombie()->currentAnimationName(), "walk");
    EXPECT_TRUE(demo->zombie()->playing());
    // The state's world goes with it.
    engine.reset();
    EXPECT_EQ(VorG::physics, nullptr);
}

TEST_F(DemoStateTest, CratesComeToRestOnTheGroundAndEachOtherDrawnOverTheirBodies) {
    frames(150);
    auto crates = living();
    ASSERT_GE(crates.size(), 4u);
    int onGround = 0;
    for (DemoCrate* c : crates) {
        if (c->y < 0) continue; // still coming down
        // A box turned by a, side s, reaches (s / 2)(|cos a| + |sin a|) below its centre.
        const double a = c->angle * M_PI / 180;
        const double reach = c->side() / 2 * (std::fabs(std::cos(a)) + std::fabs(std::sin(a)));
        EXPECT_LE(c->y + reach, DemoState::GROUND_TOP + 1.5) << "a crate sank into the ground";
        if (std::fabs(c->y + reach - DemoState::GROUND_TOP) < 1.5 && std::fabs(c->velocity.y) < 5) ++onGround;
    }
    EXPECT_GE(onGround, 1);
    EXPECT_GT(living().size(), 0u);

    // Within 11 pixels of the body's centre every point is inside the painted box, whatever
    // its angle: the sprite's pixels must be there, not the background or the ground.
    const rt::Pixel background = rt::premultiply(DemoState::BACKGROUND);
    const rt::Pixel ground = rt::premultiply(DemoState::GROUND);
    int checked = 0;
    for (DemoCrate* c : living()) {
        if (c->y < 20 || c->velocity.y > 5) continue;
        for (auto [dx, dy] : {std::pair{0, 0}, {7, 7}, {-7, 7}, {7, -7}, {-7, -7}}) {
            const rt::Pixel p =
                VorG::buffer->getPixel(int(c->x + VorG::scroll.x) + dx, int(c->y + VorG::scroll.y) + dy);
            EXPECT_NE(p, background);
            EXPECT_NE(p, ground);
        }
        ++checked;
    }
    EXPECT_GE(checked, 1);
}

TEST_F(DemoStateTest, CratesAndBlastsComeFromTheirPoolsAndHardLandingsThud) {
    // Forty seconds: every crate's life (at most 16 s) ends at least twice.
    frames(1400);
    EXPECT_GT(demo->bursts(), DemoState::MAX_CRATES);
    EXPECT_GT(demo->cratesDropped(), demo->cratesMade());
    EXPECT_LE(demo->cratesMade(), DemoState::MAX_CRATES + 1);
    // A blast lasts under a second: a few in the pool serve every burst.
    EXPECT_LT(demo->blastsMade(), demo->bursts() / 2);
    int thuds = 0;
    for (VorObject* m : demo->crates().members)
        thuds += static_cast<DemoCrate*>(m)->thuds();
    EXPECT_GT(thuds, 0);
    // No living crate is left without its body.
    for (DemoCrate* c : living())
        EXPECT_TRUE(c->hasBody());
}

TEST_F(DemoStateTest, WalkersKeepToTheGroundAndFaceTheWayTheyGo) {
    frames(10);
    DemoZombie* zombie = demo->zombie();
    DemoHero* hero = demo->hero();
    const double zx = zombie->x, hx = hero->x;
    frames(35);
    // The zombie's clip faces left and walks left; the hero's faces right and runs right.
    EXPECT_LT(zombie->x, zx);
    EXPECT_EQ(zombie->scale.x, 1);
    EXPECT_GT(hero->x, hx);
    EXPECT_DOUBLE_EQ(zombie->y, DemoState::GROUND_TOP - DemoZombie::SOLES);
    EXPECT_NEAR(hero->legs()->x, hero->x, 1e-6);
    EXPECT_DOUBLE_EQ(hero->body()->y, hero->y);
    EXPECT_NEAR(hero->head()->y, hero->y - 9.5, 1.5);
    // The cycles play: legs and body on the same frame, so the hips stay joined.
    EXPECT_TRUE(hero->legs()->playing());
    EXPECT_EQ(int(hero->legs()->currentFrame), int(hero->body()->currentFrame));
    // Round the stretch: after 40 s both are still on it.
    frames(1400);
    EXPECT_GE(zombie->x, DEMO_WALK_LEFT);
    EXPECT_LE(zombie->x, DEMO_WALK_RIGHT);
    EXPECT_GE(hero->x, DEMO_WALK_LEFT);
    EXPECT_LE(hero->x, DEMO_WALK_RIGHT);
    EXPECT_NEAR(hero->legs()->x, hero->x, 1e-6);
}

TEST_F(DemoStateTest, SpaceDropsACrateAndArrowsMoveTheView) {
    frames(10);
    const int dropped = demo->cratesDropped();
    const int code = *VorKeyboard::keyCode("SPACEBAR");
    VorG::keys->keyDown(code);
    frames(1);
    VorG::keys->keyUp(code);
    frames(1);
    EXPECT_EQ(demo->cratesDropped(), dropped + 1);

    const int left = *VorKeyboard::keyCode("LEFT");
    VorG::keys->keyDown(left);
    frames(10);
    VorG::keys->keyUp(left);
    frames(1);
    EXPECT_GT(VorG::scroll.x, 0);
    EXPECT_LE(VorG::scroll.x, 500);
    // The ground moves with the view.
    const int top = int(DemoState::GROUND_TOP);
    EXPECT_EQ(VorG::buffer->getPixel(5, top + 10), rt::premultiply(DemoState::GROUND));
}

TEST_F(DemoStateTest, TheProgressBarShowsWhileTheCacheLoads) {
    // The first step of the cache ran inside create; the rest waits for the runtime's timer.
    ASSERT_FALSE(demo->ready());
    EXPECT_GT(demo->progress(), 0);
    EXPECT_LT(demo->progress(), 100);
    VorG::buffer->fill(0);
    demo->preProcess();
    demo->render();
    const rt::Pixel background = rt::premultiply(DemoState::BACKGROUND);
    const rt::Pixel bar = rt::premultiply(0xFFE8A33C);
    const int barLeft = 400 - 150, barRight = barLeft + int(300 * demo->progress() / 100);
    EXPECT_EQ(VorG::buffer->getPixel(0, 0), background);
    EXPECT_EQ(VorG::buffer->getPixel(barLeft + 2, 300), bar);
    EXPECT_EQ(VorG::buffer->getPixel(barRight - 2, 300), bar);
    EXPECT_EQ(VorG::buffer->getPixel(barRight + 2, 300), background);
    frames(3);
    EXPECT_TRUE(demo->ready());
}

TEST_F(DemoStateTest, AnEngineLeavingWhileItsCacheLoadsLeavesNoStepBehind) {
    ASSERT_FALSE(demo->ready());
    engine.reset();
    // The cache's next step was due on the runtime's timer; the runtime goes on without it.
    frames(5);
    EXPECT_EQ(VorG::animationCache, nullptr);
    EXPECT_EQ(VorG::physics, nullptr);
}

} // namespace
