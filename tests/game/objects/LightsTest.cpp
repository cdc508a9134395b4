// Lights, fog overlays, fog-of-war covers and flashers switched by alias: frames and
// visibility, the lamp's sparks, the flasher's rhythm and delay, the cover's fade, and
// nothing pending left to act after a clear.
#include "MechanismsFixture.h"

#include "game/effects/EffectSpark.h"
#include "game/objects/Flasher.h"
#include "game/objects/FogOfWar.h"
#include "game/objects/StaticFog.h"
#include "game/objects/StaticLight.h"
#include "vorrel/VorMathTestHook.h"
#include "vorrel/VorTaskManager.h"

#include <cmath>

namespace {

// Runs lamps, fog overlays, flashers and covers in the world that MechanismsTest prepares. A test
// makes its objects through their make functions, calls them directly or by alias through
// world->objects, then steps frames and reads the state they show. The base set-up must run first,
// because world->start() needs the world and the make functions need the clips it caches.
class LightsTest : public MechanismsTest {
protected:
    void SetUp() override {
        MechanismsTest::SetUp();
        // A fixed seed makes the numbers drawn through VorMath repeat from run to run.
        VorMathTestHook::seed(5);
        world->start();
    }
    static constexpr double SECOND = 35;
    // Rounds to the nearest whole update, so wait(0.95) is 33 frames and wait(0.25), 8.75 exactly,
    // is 9.
    void wait(double seconds) { frame(int(std::lround(seconds * SECOND))); }
    // A layer's members can include dead objects, so a spark adds to the count only while its
    // exists flag is set.
    int sparks() const {
        int n = 0;
        for (const VorGroup* g : {&world->effectsGroup, &world->frontEffectsGroup, &world->bgEffects})
            for (VorObject* o : g->members)
                if (auto* s = dynamic_cast<EffectSpark*>(o)) n += s->exists;
        return n;
    }
};

TEST_F(LightsTest, ALightsStateGivesItsFrameAndOnlyAnUnturnedOneIsDrawnUnsmoothed) {
    // With the global setting on, the false expected of the flat light must come from the light
    // itself.
    G::smoothing = true;
    StaticLight* flat = StaticLight::make(StaticLight::WALL_LAB1, 100, 100, "on");
    flat->scale.x = -1;
    StaticLight* turned = StaticLight::make(StaticLight::BOX, 200, 100, "off", 30);
    EXPECT_EQ(flat->currentFrame, 2);
    EXPECT_TRUE(flat->isOn());
    EXPECT_FALSE(flat->smoothing) << "mirrored but unturned";
    EXPECT_EQ(turned->currentFrame, 1);
    EXPECT_TRUE(turned->smoothing);
    EXPECT_EQ(turned->currentAnimationName(), StaticLight::BOX);
    EXPECT_EQ(flat->getActionDistance(), -1);
}

TEST_F(LightsTest, SwitchingAnOffLampTwiceSparksAndBuzzesOnlyWhenItComesOn) {
    SwitchTarget* next = target("next");
    StaticLight* lamp = StaticLight::make(StaticLight::LAMP1, 300, 100, "off");
    lamp->setAlias("lamp");
    lamp->targetAlias = "next";
    int calls = 0;
    world->objects->callAction("lamp", [&] { ++calls; });
    EXPECT_TRUE(lamp->isOn());
    EXPECT_EQ(sparks(), 2);
    EXPECT_EQ(plays("electro_shock2"), 1);
    world->objects->callAction("lamp", [&] { ++calls; });
    EXPECT_FALSE(lamp->isOn());
    // No frame runs between the two calls, so the first two sparks cannot have died meanwhile: a
    // count still at two means switching off added none.
    EXPECT_EQ(sparks(), 2);
    EXPECT_EQ(plays("electro_shock2"), 1);
    EXPECT_EQ(next->actions, 2);
    EXPECT_EQ(calls, 2);
    // Another look comes on silently.
    StaticLight* wall = StaticLight::make(StaticLight::BARREL, 400, 100, "off");
    wall->action();
    EXPECT_TRUE(wall->isOn());
    EXPECT_EQ(plays("electro_shock2"), 1);
}

TEST_F(LightsTest, CallingAFogOverlayTogglesItAndCallsItsTargetEveryTime) {
    SwitchTarget* next = target("next");
    StaticFog* fog = StaticFog::make(StaticFog::FOG2, 400, 300, 320, 64, "on");
    fog->setAlias("fog");
    fog->targetAlias = "next";
    EXPECT_TRUE(fog->visible);
    EXPECT_EQ(fog->blend, std::optional<std::string>("overlay"));
    EXPECT_DOUBLE_EQ(fog->alpha(), 0.8);
    // The scale is the wanted size over 16, so 320 by 64 gives 20 by 4.
    EXPECT_DOUBLE_EQ(fog->scale.x, 320.0 / 16);
    EXPECT_DOUBLE_EQ(fog->scale.y, 64.0 / 16);
    // The fog starts visible, so odd calls hide it and even ones show it, while the target's count
    // goes up on both.
    for (int i = 1; i <= 3; ++i) {
        world->objects->callAction("fog");
        EXPECT_EQ(fog->visible, i % 2 == 0) << i;
        EXPECT_EQ(next->actions, i);
    }
    // Three calls have left the first fog invisible, but it is still in use: make must hand out a
    // different object.
    StaticFog* hidden = StaticFog::make(StaticFog::FOG1, 0, 0, 16, 16, "off");
    EXPECT_FALSE(hidden->visible);
    EXPECT_NE(hidden, fog);
}

TEST_F(LightsTest, AFlasherFlashesAtHalfAFrameAnUpdateAndRestsOnFrameSix) {
    Flasher* f = Flasher::make(true, 100, 100);
    EXPECT_TRUE(f->playing());
    EXPECT_EQ(f->getActionDistance(), 0);
    EXPECT_EQ(f->alias(), "undefinedFlasher");
    // The rhythm: twelve frames take 24 updates.
    const double start = f->currentFrame;
    frame(4);
    // Four updates at half a frame advance it by 2. Adding 12 before the remainder covers a wrap:
    // from 11 to 1, 1 - 11 + 12 is still 2.
    EXPECT_NEAR(std::fmod(f->currentFrame - start + 12, 12), 2, 1e-9);
    int calls = 0;
    f->action([&] { ++calls; });
    EXPECT_FALSE(f->playing());
    EXPECT_EQ(f->currentFrame, 6);
    EXPECT_EQ(calls, 1);
    // Five updates would move a running flasher by two and a half frames, so frame 6 shows that it
    // really stopped.
    frame(5);
    EXPECT_EQ(f->currentFrame, 6);
    f->action();
    EXPECT_TRUE(f->playing());
    EXPECT_EQ(calls, 1) << "each call stores its own callback (none here)";
    Flasher* off = Flasher::make(false, 200, 100);
    EXPECT_FALSE(off->playing());
    EXPECT_EQ(off->currentFrame, 6);
}

TEST_F(LightsTest, AFlasherWithADelayOfTwoCalledTwiceWithinASecondSwitchesOnceTwoSecondsAfterTheSecond) {
    Flasher* f = Flasher::make(false, 100, 100);
    f->delay = 2;
    f->action();
    wait(0.8);
    f->action();
    // The check falls on frame 28 + 67 = 95: after frame 70, when the first call would have
    // switched, and before frame 98, when the second is due.
    wait(1.9);
    EXPECT_FALSE(f->playing()) << "the first call's switch was dropped";
    wait(0.2);
    EXPECT_TRUE(f->playing());
    // A second switch that was merely late would turn the flasher off again during these three
    // seconds.
    wait(3);
    EXPECT_TRUE(f->playing()) << "switched once";
}

TEST_F(LightsTest, ACoverWithADelayOfOneFadesOutBetweenOneAndAQuarterSecondsLater) {
    int calls = 0;
    FogOfWar* cover = FogOfWar::make(400, 300, 256, 128);
    cover->setAlias("cover");
    cover->delay = 1;
    EXPECT_DOUBLE_EQ(cover->scale.x, 8);
    EXPECT_DOUBLE_EQ(cover->scale.y, 4);
    EXPECT_TRUE(world->frontEffectsGroup.contains(cover));
    world->objects->callAction("cover", [&] { ++calls; });
    wait(0.95);
    EXPECT_FALSE(cover->isFading());
    EXPECT_DOUBLE_EQ(cover->alpha(), 1);
    // The waits add up to 33 + 4 = 37 frames, just past the 35 of the delay, so the fade has begun
    // but is not over. The callback has run by now, without waiting for the fade to end.
    wait(0.1);
    EXPECT_TRUE(cover->isFading());
    EXPECT_EQ(calls, 1);
    EXPECT_LT(cover->alpha(), 1);
    cover->action(); // called again while it fades: nothing visible changes
    wait(0.25);
    EXPECT_FALSE(cover->exists) << "gone about a quarter of a second after the reveal";
    EXPECT_FALSE(world->objects->contains(cover));
}

TEST_F(LightsTest, AClearedLevelDropsPendingSwitchesAndReveals) {
    SwitchTarget* next = target("next");
    Flasher* f = Flasher::make(false, 100, 100);
    f->delay = 1;
    FogOfWar* cover = FogOfWar::make(400, 300, 32, 32);
    cover->delay = 1;
    int calls = 0;
    f->action([&] { ++calls; });
    cover->action([&] { ++calls; });
    // Both delays are still running here. The 70 updates that follow go well past the 35 at which
    // they would have acted.
    world->clear();
    world->reset(0, 0);
    wait(2);
    EXPECT_EQ(calls, 0);
    // The flasher can still be read after the clear because its pool keeps it, as the last check
    // shows by getting the same object back.
    EXPECT_FALSE(f->playing());
    EXPECT_FALSE(cover->isFading());
    EXPECT_EQ(f->tasks()->size(), 0);
    EXPECT_EQ(cover->tasks()->size(), 0);
    EXPECT_EQ(next->actions, 0);
    // The pooled flasher comes back for the next level.
    EXPECT_EQ(Flasher::make(true, 50, 50), f);
}

} // namespace
