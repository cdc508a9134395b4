// The truck on its soft tyres over real ground: the tyre's 25 bodies and 96 joints through a
// hard landing, boarding and leaving at the cab door, locking, driving with the exhaust and the
// back light, damage that never hurts it, and coins flying to it while it is driven.
#include "WorldObjectsFixture.h"

#include "game/controllers/JointController.h"
#include "game/core/Camera.h"
#include "game/core/Kind.h"
#include "game/core/PlayerController.h"
#include "game/effects/EffectExplosion.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "game/objects/SoftWheel.h"
#include "game/objects/SoftWheelPart.h"
#include "game/objects/ThingCoin.h"
#include "game/objects/Truck.h"
#include "game/support/GameDoubles.h"
#include "game/support/HeroLooks.h"
#include "game/support/ThingLooks.h"
#include "runtime/Bitmap.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorJoint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Runs the soft tyre, a lone tyre particle and the truck as live bodies over one floor whose top
// lies at y 500, with 35 frames to the second. Most truck tests put a hero into world->player, let
// the truck settle and then call action() or press the use key. Boarding makes the truck
// world->player and ends the hero's existence; leaving puts a Player back there at the door.
// Clips, models, sounds and controls must be installed before anything is made, which is why SetUp
// does it first.
constexpr int32_t KEY_D = 68, KEY_E = 69, KEY_S = 83, KEY_W = 87;

class TruckTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        looks.install();
        doubles::installThingLooks();
        // The frame counts matter to the tests: the back of the truck shows frame 2 while it is
        // driven, and the back light shows frame 2 while it brakes.
        const std::pair<const char*, uint32_t> clips[] = {
            {Art::TRUCK_FRONT, 1}, {Art::TRUCK_BACK, 2}, {Art::TRUCK_LIGHT_BACK, 3}, {Art::MARKER_ENTER, 4}};
        for (const auto& [key, frames] : clips)
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        for (const char* key : {ModelCollection::PLAYER_BODY, ModelCollection::TRUCK_BODY})
            models.add(key, key);
        // Twenty seconds of silence for each sound, so that none runs out while a test asks
        // whether it is playing.
        for (const char* id : {"car_get", "car_engine", "car_gas", "coin_collect"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1,
                                          rt::Mixer::RATE));
        controls.resetByDefaults();
        // The globals point at members of the fixture, so they are valid for as long as the test
        // runs.
        G::controls = &controls;
        G::gameGui = &gui;
        // Centred at y 520 and 40 px high, so its top is at 500; it reaches from x -1000 to 3000.
        floor = Ground::make(Ground::RECT, 1000, 520, 4000, 40);
        world->start();
    }
    // A hero standing at x on the floor, the world's player.
    Player* heroAt(double hx) {
        // 30 px above the floor's top, the height at which a standing hero's centre lies.
        Player* hero = Player::make(hx, 470);
        // Replaces the world's player without killing the former one, so a test that calls this
        // twice has two heroes.
        world->player = hero;
        hero->isControlled = true;
        return hero;
    }
    // The key is down for exactly one frame. The release is sent after it, so the game sees it at
    // the next frame.
    void press(int32_t code) {
        keys.keyDown(code);
        frame();
        keys.keyUp(code);
    }
    static double distance(const VorBody* a, const VorBody* b) { return std::hypot(a->x - b->x, a->y - b->y); }

    doubles::HeroLooks looks;
    doubles::RecordingGui gui;
    PlayerController controls;
    Ground* floor = nullptr;
};

// --- The soft tyre ---

TEST_F(TruckTest, ATyreOfTwentyFiveBodiesAndNinetySixJointsSquashesOnAHardLandingAndKeepsEveryJoint) {
    SoftWheel* tyre = SoftWheel::make(400, 150);
    // Thrown down at 600 from 150, so that it hits far harder than by falling alone.
    tyre->setVelocity(VorPoint(0, 600));
    const std::vector<VorBody*> bodies = tyre->bodies();
    // The hub is bodies[0] and the 24 particles follow, so the loops over the ring start at 1. The
    // joints are 24 * 3 = 72 spokes and 24 links between neighbours, 96 in all.
    ASSERT_EQ(bodies.size(), 25u);
    EXPECT_EQ(tyre->jointsMade(), 96);
    EXPECT_EQ(bodies[0], tyre);
    EXPECT_EQ(bodies[0]->jointCount(), 72) << "three spokes to each particle";
    for (size_t i = 1; i < bodies.size(); ++i) {
        EXPECT_EQ(bodies[i]->jointCount(), 5) << i; // three spokes, two ring links
        EXPECT_NEAR(distance(bodies[i], tyre), SoftWheel::RADIUS, 1e-6);
    }
    EXPECT_EQ(world->joints->size(), 0) << "the tyre's joints are not the registry's";
    double closest = SoftWheel::RADIUS;
    // Four seconds: enough for the fall, the squash and coming to rest. The smallest distance is
    // kept, because the squash is over by the end.
    for (int f = 0; f < 140; ++f) {
        frame();
        for (size_t i = 1; i < bodies.size(); ++i)
            closest = std::min(closest, distance(bodies[i], tyre));
    }
    EXPECT_LT(closest, SoftWheel::RADIUS - 4) << "the landing squashes the ring";
    int joints = 0;
    // Each joint is counted at both of its ends: 72 at the hub and 24 * 5 = 120 at the particles
    // make 192. A broken joint would lower the sum by 2.
    for (VorBody* b : bodies) {
        ASSERT_TRUE(b->exists && b->hasBody());
        joints += b->jointCount();
    }
    EXPECT_EQ(joints, 2 * 96) << "every joint still joins its two bodies";
    for (size_t i = 1; i < bodies.size(); ++i)
        EXPECT_NEAR(distance(bodies[i], tyre), SoftWheel::RADIUS, 6) << "at rest the ring is round again";
    // The particles are discs centred on the ring, so their own radius adds to the tyre's.
    EXPECT_NEAR(tyre->y, 500 - SoftWheel::RADIUS - SoftWheelPart::RADIUS, 8) << "it rests on the floor";
}

TEST_F(TruckTest, TheTyreIsDrawnEveryFrameIntoOneBitmapThatGrowsOnlyWithItsBounds) {
    SoftWheel* tyre = SoftWheel::make(400, 300);
    // Drawn before the first step, while the tyre is still round and at (400, 300).
    world->render();
    const rt::Bitmap* first = tyre->picture();
    ASSERT_TRUE(first);
    // The rim lies 8 px past the particles: 50 px about the hub.
    EXPECT_NEAR(first->width(), 100, 2);
    EXPECT_NEAR(tyre->pictureX(), -50, 1);
    // The top byte of a pixel is its alpha. The point is taken off the hub, 20 px to the right and
    // 3 px down, inside the fan.
    EXPECT_EQ(first->getPixel(first->width() / 2 + 20, first->height() / 2 + 3) >> 24, 0xFFu) << "the fan is filled";
    EXPECT_EQ(first->getPixel(0, 0), 0u) << "outside the rim stays clear";
    const int inside = 0xFF & (screen.getPixel(400, 300) >> 24);
    EXPECT_EQ(inside, 0xFF);
    // Copied now, because the first bitmap may be freed during the frames and must not be read
    // through the old pointer.
    const int width0 = first->width(), height0 = first->height();
    for (int f = 0; f < 30; ++f)
        frame();
    // It lands and squashes meanwhile: a new bitmap comes only when the bounds outgrow the old
    // one (a freed block may come back at the same address, so only a change of address says
    // anything).
    const rt::Bitmap* now = tyre->picture();
    ASSERT_TRUE(now);
    if (now != first) {
        EXPECT_TRUE(now->width() > width0 || now->height() > height0) << "a new bitmap only for bigger bounds";
    }
    // Killing the hub must take the 24 particles with it.
    tyre->kill();
    for (VorBody* b : tyre->bodies())
        EXPECT_FALSE(b->exists);
}

TEST_F(TruckTest, AParticleLandingHardPuffsGreySmokeAtMostOnceInHalfASecond) {
    SoftWheelPart* p = SoftWheelPart::make(400, 300);
    p->setVelocity(VorPoint(0, 300));
    int landed = -1;
    // lastPuff() is negative until the first puff, so the loop ends with the frame of the landing,
    // or after 60 frames if there is none.
    for (int f = 0; f < 60 && landed < 0; ++f) {
        frame();
        if (p->lastPuff() >= 0) landed = f;
    }
    ASSERT_GE(landed, 0) << "no puff on landing";
    const double first = p->lastPuff();
    // Thrown down again at once: still within half a second, no new puff.
    p->setVelocity(VorPoint(0, -300));
    frame(4);
    p->setVelocity(VorPoint(0, 300));
    frame(4);
    EXPECT_DOUBLE_EQ(p->lastPuff(), first);
}

// --- The truck ---

TEST_F(TruckTest, ALockedTruckCanBeNeitherBoardedNorLeft) {
    Player* hero = heroAt(520);
    Truck* truck = Truck::make(400, 390);
    frame(30);
    // Locking also hides the marker, even though nobody is aboard.
    truck->setCanUse(false);
    EXPECT_FALSE(truck->marker()->visible);
    truck->action();
    EXPECT_FALSE(truck->isControlled);
    EXPECT_EQ(world->player, hero);
    EXPECT_TRUE(hero->exists);

    // The ability toggles the lock; this test calls it three times, to unlock, lock and unlock
    // again.
    truck->activateSpecialAbility(); // unlocked
    EXPECT_TRUE(truck->canUse());
    truck->action();
    EXPECT_TRUE(truck->isControlled) << "controlled at once";
    EXPECT_EQ(world->player, truck);
    EXPECT_FALSE(hero->exists);
    EXPECT_EQ(truck->back()->currentFrame, 2);
    EXPECT_TRUE(truck->backLight()->visible);
    EXPECT_FALSE(truck->marker()->visible);

    truck->activateSpecialAbility(); // locked while driven
    truck->action();
    EXPECT_TRUE(truck->isControlled);
    EXPECT_EQ(world->player, truck);

    truck->activateSpecialAbility();
    EXPECT_TRUE(truck->marker()->visible) << "unlocking shows the marker above the driven truck";
    // Taken before leaving, as this is where the hero must appear.
    const VorPoint door = truck->getActionPoint();
    // Called directly, action() is not held to the second's wait that applies to the use key, so
    // no frames are needed after boarding.
    truck->action();
    EXPECT_FALSE(truck->isControlled);
    // The hero who boarded no longer exists, so the one who gets out is looked up through
    // world->player.
    auto* out = dynamic_cast<Player*>(world->player);
    ASSERT_TRUE(out);
    EXPECT_NEAR(out->x, door.x, 1e-4);
    EXPECT_NEAR(out->y, door.y, 1e-4);
    EXPECT_EQ(truck->back()->currentFrame, 1);
    EXPECT_FALSE(truck->backLight()->visible);
}

// The door lies 160 px above the ground, out of reach from there: the cab is hollow, so a hero
// who walks along the bed into it stands in the doorway within the use key's reach, and after
// leaving he walks out over the bonnet and down in front of the truck.
TEST_F(TruckTest, AHeroWalkingAlongTheBedIntoTheCabReachesTheDoorAndWalksOutOverTheBonnet) {
    Truck* truck = Truck::make(400, 410);
    frame(40);
    // On the bed, behind the cab.
    Player* hero = Player::make(truck->x - 100, truck->y - 65);
    world->player = hero;
    hero->isControlled = true;
    frame(10);
    const double ground = 500;
    // Measures from a hero standing on the ground 120 px in front of the truck's centre. A jump
    // can shorten the distance by 76 px at most, so adding that to the reach covers the whole
    // jump.
    EXPECT_GT(std::hypot(truck->getActionPoint().x - truck->x - 120, ground - 30 - truck->getActionPoint().y),
              Truck::ACTION_DISTANCE + 76)
        << "a hero on the ground (30 px above it, rising 76 px in a jump) cannot reach the door";
    // Right along the bed until he is below the door, then he stops.
    keys.keyDown(KEY_D);
    // Stops 12 px short of the door, as he still slides a little. The limit of 140 frames ends the
    // loop if something blocks him, and the checks below then fail.
    for (int f = 0; f < 140 && hero->x < truck->getActionPoint().x - 12; ++f)
        frame();
    keys.keyUp(KEY_D);
    frame(20);
    const VorPoint door = truck->getActionPoint();
    // y grows downwards: standing on the ground he would be at 470, so anything below 420 means he
    // is on the truck.
    EXPECT_LT(hero->y, ground - 80) << "he is still up on the truck";
    EXPECT_LE(std::hypot(hero->x - door.x, hero->y - door.y), Truck::ACTION_DISTANCE)
        << "the hero at (" << hero->x << ", " << hero->y << "), the door at (" << door.x << ", " << door.y << ")";
    press(KEY_E);
    ASSERT_EQ(world->player, truck) << "the use key in the doorway boards";

    // Longer than the 35 frames for which the use key does not let him out.
    frame(40);
    press(KEY_E);
    auto* out = dynamic_cast<Player*>(world->player);
    ASSERT_TRUE(out);
    keys.keyDown(KEY_D);
    frame(105);
    keys.keyUp(KEY_D);
    frame(20);
    EXPECT_GT(out->x, truck->x + 190) << "out past the bonnet";
    EXPECT_NEAR(out->y, ground - 30, 4) << "and down on the ground";
}

TEST_F(TruckTest, TheUseKeyLeavesOnlyAfterASecondAndTheEngineStartsAfterFourTenths) {
    heroAt(520);
    Truck* truck = Truck::make(400, 390);
    frame(30);
    truck->action();
    EXPECT_FALSE(truck->gasSound());
    // Counts the frames until the gas sound exists. If it never comes, the result is 60, far from
    // the expected 14, so the test fails instead of hanging.
    const int engine = [&] {
        int f = 0;
        while (!truck->gasSound() && f < 60) {
            frame();
            ++f;
        }
        return f;
    }();
    EXPECT_NEAR(engine, 0.4 * 35, 1.5);
    EXPECT_TRUE(sound->isPlaying("car_engine"));
    frame(5); // about 0.55 s after boarding
    press(KEY_E);
    EXPECT_EQ(world->player, truck) << "too early to leave";
    // With the 14 or so before the engine, the 5 and the key's own frame this makes about 40
    // frames, past the full second.
    frame(20);
    press(KEY_E);
    EXPECT_TRUE(dynamic_cast<Player*>(world->player));
    EXPECT_FALSE(truck->isControlled);
    EXPECT_FALSE(sound->isPlaying("car_engine"));
}

TEST_F(TruckTest, DrivingRightPuffsExhaustAndBrakingShowsTheBrakeLightWithoutSmoke) {
    heroAt(520);
    Truck* truck = Truck::make(400, 390);
    frame(40);
    truck->action();
    const double startX = truck->x;
    // A puff may lie in either effects group, so both are searched; finished ones are left out by
    // exists.
    auto puffs = [&] {
        int n = 0;
        for (VorObject* o : world->effectsGroup.members)
            if (auto* e = dynamic_cast<EffectExplosion*>(o)) n += e->exists && e->currentAnimationName() == EffectExplosion::TRUCK_SMOKE;
        for (VorObject* o : world->frontEffectsGroup.members)
            if (auto* e = dynamic_cast<EffectExplosion*>(o)) n += e->exists && e->currentAnimationName() == EffectExplosion::TRUCK_SMOKE;
        return n;
    };
    int made = 0;
    keys.keyDown(KEY_W);
    for (int f = 0; f < 105; ++f) {
        frame();
        // Puffs fade while others come, so the largest number seen at once is kept.
        made = std::max(made, puffs());
    }
    EXPECT_GT(truck->x, startX + 100) << "up drives it to the right";
    EXPECT_GT(made, 0);
    EXPECT_EQ(truck->backLight()->currentFrame, 1);
    EXPECT_EQ(truck->motorBack()->motorSpeed(), Truck::WHEEL_SPEED);
    const double interval = truck->smokeInterval();
    // The truck must still be rolling right, or the opposite key would mean reversing and not
    // braking.
    ASSERT_GT(truck->velocity.x, 0);
    // No frame runs between the two key events, so the next one sees the change from drive to
    // brake at once.
    keys.keyUp(KEY_W);
    keys.keyDown(KEY_S);
    frame();
    EXPECT_EQ(truck->backLight()->currentFrame, 2);
    EXPECT_FALSE(truck->pressingOn());
    EXPECT_DOUBLE_EQ(truck->smokeInterval(), interval) << "braking makes no smoke";
    EXPECT_EQ(truck->motorBack()->motorSpeed(), -Truck::WHEEL_SPEED);
    // Leaving while a key is held leaves the motors idle.
    frame(40);
    // S is still held here and is released only after the next frame, which shows that a held key
    // no longer reaches the motors of an empty truck.
    truck->action();
    frame();
    keys.keyUp(KEY_S);
    EXPECT_EQ(truck->motorBack()->motorSpeed(), 0);
    EXPECT_EQ(truck->motorBack()->maxMotorTorque(), Truck::IDLE_TORQUE);
}

TEST_F(TruckTest, TheExhaustIntervalFollowsTheSpeed) {
    struct Case {
        double vx, interval;
    };
    // The interval is 30 / vx as long as that is at most 0.5 s: 300 gives 0.1, 100 gives 0.3 and
    // 60 gives 0.5. At 40 it would be 0.75, so it falls back to 0.1, as it does for standing and
    // for rolling left.
    for (const Case& c : {Case{300, 0.1}, Case{100, 0.3}, Case{60, 0.5}, Case{40, 0.1}, Case{-300, 0.1}, Case{0, 0.1}})
        EXPECT_NEAR(Truck::exhaustInterval(c.vx), c.interval, 1e-9) << c.vx;
}

TEST_F(TruckTest, NothingHurtsTheTruckAndBlastsPushIt) {
    Truck* truck = Truck::make(400, 390);
    frame(30);
    truck->bulletCollision(BasicBullet::make(BasicBullet::PISTOL, 0, 0, 0, 1, 40, true)->setDamage(50),
                           VorPoint(truck->x, truck->y));
    EXPECT_FALSE(truck->blow(VorPoint(0, 0), VorPoint(truck->x, truck->y), 50));
    BasicObject source;
    source.damage = 100;
    // The source sits on the truck's centre, so distance takes nothing off the blast.
    source.x = truck->x;
    source.y = truck->y;
    EXPECT_FALSE(truck->explode(&source, VorPoint(100, 0), VorPoint(truck->x, truck->y)));
    // A death could show itself as late as the next update, so one frame runs before the checks.
    frame();
    EXPECT_DOUBLE_EQ(truck->health, Truck::HEALTH);
    EXPECT_FALSE(truck->dead);
    EXPECT_TRUE(truck->exists);
}

TEST_F(TruckTest, ACoinAHundredPixelsFromADrivenTruckFliesToItButNotToAWalkingHero) {
    Player* hero = heroAt(900);
    frame(10);
    VorPoint still(0, 0);
    // 100 px away, outside the hero's 75 px. The coin must keep its body, since losing it is the
    // sign of the flight.
    ThingCoin* near = ThingCoin::make(1, hero->x + 100, hero->y, still);
    frame(15);
    EXPECT_TRUE(near->exists);
    EXPECT_TRUE(near->hasBody()) << "the hero's reach is 75 px";

    // A second hero takes over as world->player, far from the first coin, to be the one who
    // boards.
    heroAt(520);
    Truck* truck = Truck::make(400, 390);
    frame(30);
    truck->action();
    // Reset before it is used again, so the second coin starts at rest whatever the first make()
    // did with the point.
    still.setPoint(0, 0);
    ThingCoin* coin = ThingCoin::make(1, truck->x + 100, truck->y, still);
    VorPoint from(coin->x, coin->y);
    frame(3);
    EXPECT_FALSE(coin->hasBody()) << "it leaves the physics world";
    // Within three frames the distance must shrink by more than 15 px, from 100 to below 85, more
    // than a chance drift.
    EXPECT_LT(std::hypot(coin->x - truck->x, coin->y - truck->y), std::hypot(from.x - truck->x, from.y - truck->y) - 15);
    frame(20);
    EXPECT_FALSE(coin->exists) << "collected within 20 px";
}

} // namespace
