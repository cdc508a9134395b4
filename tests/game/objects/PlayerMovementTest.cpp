// The hero moved by the keys in a small world of real ground: walking, the brake, jumping and
// falling through the brain's states, steering in the air, walls, the foot wheel's deadly
// landing and dust, and the keys that the hero reads himself (use, reload, next weapon, aid
// kit) with their bindings.
#include "WorldObjectsFixture.h"

#include "game/ai/Condition.h"
#include "game/ai/PlayerAI.h"
#include "game/ai/State.h"
#include "game/core/PlayerController.h"
#include "game/effects/EffectAnimParticle.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerWheel.h"
#include "game/support/GameDoubles.h"
#include "game/support/HeroLooks.h"
#include "game/support/ThingLooks.h"
#include "vorrel/VorMathTestHook.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorJoint.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// The hero with his aid-kit key and the blows he takes recorded; a blow of power 10 or more
// kills him.
class WatchedHero : public Player {
public:
    struct Blow {
        VorPoint impulse, point;
        double power;
    };
    std::vector<Blow> blows;
    int healings = 0;

    // Takes the place of the hero's own answer to a blow: his health is left alone, the blow is
    // stored and false is returned. A test can then read exactly what struck him and how hard.
    bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer) override {
        (void)byPlayer;
        blows.push_back({impulse, point, power});
        // The bound includes 10, which is the very power of a deadly landing. This sets just the
        // flag; he stops existing at a later update, so a test has to run on before it looks at
        // exists.
        if (power >= 10) dead = true;
        return false;
    }
    // Counts the healings asked for by hand, as the aid-kit key does, and passes over automatic
    // ones. Nothing is healed, so pressing the key changes no other state of his.
    void healing(bool automatic) override {
        if (!automatic) ++healings;
    }
    // A barnacle's tongue takes him, or lets go.
    void hold(bool on) { _isFreeze = on; }
};

// An object the use key can work, at a point with a reach.
class Usable : public IActiveObject {
public:
    Usable(VorPoint point, int32_t reach) : point(point), reach(reach) {}
    int actions = 0;
    VorPoint point;
    int32_t reach;
    void update() override {}
    void action(Callback) override { ++actions; }
    void changeState() override {}
    VorPoint getActionPoint() override { return point; }
    int32_t getActionDistance() override { return reach; }
    void debugDraw(VorDrawer*) override {}
    std::string alias() const override { return "usable"; }
    void setAlias(const std::string&) override {}
    bool isNeedToUpdate() const override { return false; }
};

// Key codes of the keyboard.
constexpr int32_t KEY_A = 65, KEY_D = 68, KEY_E = 69, KEY_F = 70, KEY_H = 72, KEY_L = 76, KEY_Q = 81,
                  KEY_R = 82, KEY_T = 84, KEY_W = 87, KEY_UP = 38, KEY_RIGHT = 39;

// The y of the surface he walks on. y grows downwards, so heights are subtracted: he stands at
// about GROUND_TOP - 30, and the ground's rectangle, 40 high, has its centre 20 below the surface.
constexpr double GROUND_TOP = 500;

class PlayerMovementTest : public WorldObjectsTest {
protected:
    // The order counts: art, models and sounds are in place before the world starts, the ground
    // lies there before he is made, and he is equipped before the frames at the end, which let him
    // settle.
    void SetUp() override {
        WorldObjectsTest::SetUp();
        // A fixed seed makes the random numbers drawn from it the same on every run.
        VorMathTestHook::seed(20261227);
        looks.install();
        doubles::installThingLooks(); // what a death throws out
        models.add(ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_BODY);
        models.add(ModelCollection::PLAYER_RAGDOLL, ModelCollection::PLAYER_RAGDOLL); // he may die
        // Twenty seconds of silence at the mixer's rate under each name, so plays() can count the
        // sounds without real recordings.
        for (const char* id : {"hero_jump", "action_weapon_switch", "reload_ak47", "attack_ak47"})
            sound->addSound(
                id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1, rt::Mixer::RATE));
        controls.resetByDefaults();
        G::controls = &controls;
        G::gameGui = &gui;
        Ground::make(Ground::RECT, 400, GROUND_TOP + 20, 3000, 40);
        world->start();
        // The factory takes the hero it finds in the objects layer.
        hero = world->addToLayer(std::make_unique<WatchedHero>(), Universe::LAYER_OBJECTS);
        // Marked as not existing, he is free for the factory to bring back. The assertion makes
        // sure it returned this WatchedHero: with a newly built Player the blows and healings
        // would go unrecorded.
        hero->exists = false;
        ASSERT_EQ(Player::make(400, GROUND_TOP - 30), hero);
        world->player = hero;
        hero->updateEquipment();
        step(30); // standing, and past the half second a new hero waits before his first jump
    }

    // One frame with the pointer to the right of the hero, level with his weapon.
    void step(int n = 1) {
        // The keys and the mouse are updated before the world, so a key put down before step()
        // already works in that same frame. The physics runs last: the brain decides on the
        // velocity left by the frame before, and what it orders shows in the position after the
        // step.
        for (int i = 0; i < n; ++i) {
            processor.update();
            keys.update();
            // The pointer moves with him, so his aim stays to the right even while he walks left.
            // Without a hero it rests at 0, 0.
            const double mx = hero ? hero->x + 300 : 0, my = hero ? hero->y - 7 : 0;
            mouse.update(int32_t(mx), int32_t(my), VorG::scroll.x, VorG::scroll.y);
            world->update();
            world->render();
            VorG::physics->update();
            // One entry a frame, taken after the brain has run; path() folds them later.
            if (hero && hero->control) states.push_back(hero->control->state);
        }
    }
    // A key held for n frames, then released.
    void hold(int32_t code, int n) {
        // The key goes up after the last step, so the game notices the release in the next step()
        // and not within this call.
        keys.keyDown(code);
        step(n);
        keys.keyUp(code);
    }
    void press(int32_t code) { hold(code, 1); }
    // The states the brain went through since the last call, repeats folded, starting with
    // the one it was in then.
    std::vector<uint32_t> path() {
        std::vector<uint32_t> out;
        // A run of equal states becomes one entry: STAND, STAND, WALK, WALK gives STAND, WALK.
        for (uint32_t s : states)
            if (out.empty() || out.back() != s) out.push_back(s);
        // The current state stays as the first entry of the next path. A walk that ends is
        // therefore read as WALK, STAND although the walk began before the last call.
        states.assign(1, hero->control->state);
        return out;
    }
    double vx() { return hero->getVelocity().x; }
    int particles(const char* kind) const {
        // Dead particles can stay in their layer, so exists is asked as well as the animation's
        // name.
        int n = 0;
        for (uint32_t layer : {Universe::LAYER_SORTED, Universe::LAYER_EFFECTS, Universe::LAYER_BG_EFFECTS})
            for (VorObject* o : world->layerGroup(layer)->members)
                if (auto* p = dynamic_cast<EffectAnimParticle*>(o))
                    n += p->exists && p->currentAnimationName() == kind;
        return n;
    }

    doubles::HeroLooks looks;
    doubles::RecordingGui gui;
    PlayerController controls;
    WatchedHero* hero = nullptr;
    std::vector<uint32_t> states;
};

TEST_F(PlayerMovementTest, WalkingRightForASecondMovesHimInTheWalkStateAndTheBrakeHoldsHimAfter) {
    // Drops the states gathered while SetUp let him settle.
    path();
    const double x0 = hero->x;
    keys.keyDown(KEY_D);
    // Starting values beyond any real offset, so the first sample replaces both.
    double minHand = 1e9, maxHand = -1e9;
    for (int i = 0; i < 35; ++i) {
        step();
        // Measured from the rig's position, so that his own travel does not enter into the swing
        // of the hand.
        const double hand = hero->spriteHand->x - hero->rigPosition().x;
        minHand = std::min(minHand, hand), maxHand = std::max(maxHand, hand);
    }
    // At full speed that is 180 px in these 35 frames, which make one second; the bound of 100
    // leaves room for getting under way.
    EXPECT_GT(hero->x - x0, 100) << "the wheel rolls him along at about 20 rad/s x 9 px";
    EXPECT_EQ(path(), (std::vector<uint32_t>{State::STAND, State::WALK}));
    EXPECT_EQ(hero->movesDir, BasicEnemy::DIR_RIGHT);
    EXPECT_EQ(hero->spriteLegs->scale.x, 1);
    EXPECT_EQ(hero->spriteBody->currentAnimationName(), "green_run");
    EXPECT_FALSE(hero->motor->enableLimit()) << "the brake is off while walking";
    // The back hand follows the walk cycle (9.2 to 11.2 pixels ahead of him).
    EXPECT_GE(minHand, 9.2 - 1e-6);
    EXPECT_LE(maxHand, 11.2 + 1e-6);
    // The two bounds above lie 2.0 apart, so 2.1 adds little; the least swing of 0.5 is what
    // catches a hand that does not move at all.
    EXPECT_LT(maxHand - minHand, 2.1);
    EXPECT_GT(maxHand - minHand, 0.5);

    keys.keyUp(KEY_D);
    step(5);
    EXPECT_EQ(path(), (std::vector<uint32_t>{State::WALK, State::STAND}));
    EXPECT_TRUE(hero->motor->enableLimit());
    EXPECT_EQ(hero->spriteBody->currentAnimationName(), "green_stand");
    // The brake holds the wheel where it stopped: he neither slides on nor rolls back the
    // turns the wheel made while walking.
    const double stopped = hero->x;
    // More than a second of standing, long enough for a slow drift or a roll back to show.
    step(40);
    EXPECT_NEAR(hero->x, stopped, 0.5);
    EXPECT_NEAR(vx(), 0, 1e-3);

    hold(KEY_A, 35);
    EXPECT_LT(hero->x, stopped - 100);
    EXPECT_EQ(hero->movesDir, BasicEnemy::DIR_LEFT);
    EXPECT_EQ(hero->spriteLegs->scale.x, -1);
}

TEST_F(PlayerMovementTest, LeftAndRightTogetherWalkWithTheLeftDirectionButRollRight) {
    const double x0 = hero->x;
    keys.keyDown(KEY_A);
    keys.keyDown(KEY_D);
    step(20);
    EXPECT_EQ(hero->control->state, State::WALK);
    // movesDir and the motion part ways here: the left key decides the direction that is noted,
    // while the wheel rolls right and the legs face the way he really goes.
    EXPECT_EQ(hero->movesDir, BasicEnemy::DIR_LEFT);
    EXPECT_GT(hero->x, x0 + 20);
    EXPECT_EQ(hero->spriteLegs->scale.x, 1);
}

TEST_F(PlayerMovementTest, AJumpGivesOneImpulseThenHeStandsAfterLanding) {
    path();
    const double y0 = hero->y;
    // y grows downwards, so the highest point of the jump is the smallest y.
    double top = y0;
    press(KEY_W);
    EXPECT_EQ(plays("hero_jump"), 1);
    EXPECT_TRUE(hero->motor->enableLimit()) << "a jump from standing keeps the brake on";
    EXPECT_EQ(hero->spriteBody->currentAnimationName(), "green_jump");
    step(); // the first step in the air: rising faster than 270 px/s
    EXPECT_EQ(hero->spriteLegs->currentFrame, 1);
    bool apexSeen = false;
    for (int i = 0; i < 90; ++i) {
        // Read before the step, because the leg frame is chosen from this velocity: the physics
        // changes it only at the end of the step.
        const double vy = hero->getVelocity().y;
        step();
        top = std::min(top, hero->y);
        // Within 15 px/s of rest he is near the top of the jump. apexSeen makes sure that such a
        // frame did occur, as the check inside would otherwise pass without ever running.
        if (hero->control->state == State::JUMP && std::abs(vy) < 15) {
            EXPECT_EQ(hero->spriteLegs->currentFrame, 10) << vy;
            apexSeen = true;
        }
    }
    EXPECT_TRUE(apexSeen);
    EXPECT_EQ(plays("hero_jump"), 1) << "one impulse";
    EXPECT_GT(y0 - top, 56) << "he clears his own height";
    EXPECT_NEAR(hero->y, y0, 1);
    // Up, over the top into the fall, and standing again after the landing.
    EXPECT_EQ(path(), (std::vector<uint32_t>{State::STAND, State::JUMP, State::FALL, State::STAND}));
    EXPECT_EQ(hero->spriteBody->currentAnimationName(), "green_stand");
    EXPECT_NEAR(hero->spriteHead->y, hero->y - 10.4, 0.5) << "the rig heights are back";
}

TEST_F(PlayerMovementTest, UpHeldJumpsOnlyFromTheGroundAndAgainAfterEachLanding) {
    path();
    keys.keyDown(KEY_W);
    // The loop indices at which the jump sound's count rose, one for each impulse.
    std::vector<int> impulses;
    for (int i = 0; i < 150; ++i) {
        const int before = plays("hero_jump");
        step();
        if (plays("hero_jump") > before) impulses.push_back(i);
    }
    keys.keyUp(KEY_W);
    ASSERT_GE(impulses.size(), 2u);
    // Half a second at 35 frames a second is 17.5 frames, so the wait between two impulses comes
    // to 18 whole updates.
    for (size_t i = 1; i < impulses.size(); ++i)
        EXPECT_GE(impulses[i] - impulses[i - 1], 18);
    // Every jump starts from the ground: the landing goes through standing first.
    const std::vector<uint32_t> states = path();
    // The local states hides the fixture's member, which path() has just cut down to the current
    // state.
    int jumps = 0;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i] == State::JUMP) {
            ++jumps;
            // Has to stop the test here, as the next line reads the entry before this one.
            ASSERT_GT(i, 0u);
            EXPECT_TRUE(states[i - 1] == State::STAND || states[i - 1] == State::WALK) << i;
        }
    // With the key held through, a jump state without an impulse would make the two counts differ.
    EXPECT_EQ(jumps, int(impulses.size()));

    // Up pressed again in the air does nothing.
    step(40);
    press(KEY_W);
    // Eight frames after take-off he is still on his way, so the next press meets him in the air.
    step(8);
    const int once = plays("hero_jump");
    // Empties the record, so that the loop below sees just the frames around the second press.
    path();
    press(KEY_W);
    step(3);
    EXPECT_EQ(plays("hero_jump"), once) << "no jump in the air";
    for (uint32_t s : path())
        EXPECT_NE(s, State::STAND);
}

TEST_F(PlayerMovementTest, AJumpSoonerThanHalfASecondAfterTheLastGivesNoImpulse) {
    // The update raises the count before the brain runs: 17 updates since the impulse are
    // too few, 18 enough.
    struct Case {
        int32_t interval;
        int impulses;
    } cases[] = {{0, 0}, {16, 0}, {17, 1}, {100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        // Lets the jump of the case before land and run out, so every case starts from standing.
        step(60);
        const int before = plays("hero_jump");
        path();
        // Set right before the press, whose own update adds one: 16 becomes 17 and is refused, 17
        // becomes 18 and gives the impulse.
        hero->jumpInterval = c.interval;
        press(KEY_W);
        EXPECT_EQ(plays("hero_jump") - before, c.impulses);
        EXPECT_EQ(hero->control->state, State::JUMP);
        EXPECT_EQ(hero->spriteBody->currentAnimationName(), "green_jump") << "the jump pose all the same";
        if (!c.impulses) {
            // A refused jump does not start the count anew: 0 has become 1 and 16 has become 17,
            // so trying too early does not lengthen the wait.
            EXPECT_EQ(hero->jumpInterval, c.interval + 1);
            step(3);
            EXPECT_EQ(hero->control->state, State::STAND) << "on the ground the air part ends at once";
        }
    }
}

TEST_F(PlayerMovementTest, InTheAirHeSteersUpToAKnownSpeedAndStopsWhenTheKeysAreReleased) {
    keys.keyDown(KEY_D);
    step(35);
    const double walking = vx();
    EXPECT_GT(walking, 170) << "walking on the ground";
    // The right key stays down through the jump; up is held for a single frame.
    keys.keyDown(KEY_W);
    step();
    keys.keyUp(KEY_W);
    EXPECT_FALSE(hero->motor->enableLimit()) << "a jump from a walk has the brake off";
    EXPECT_LT(vx(), 60) << "the take-off keeps at most 5 px/s of the walk";
    double fastest = 0;
    for (int i = 0; i < 15; ++i) {
        step();
        fastest = std::max(fastest, vx());
    }
    EXPECT_EQ(hero->control->state, State::JUMP);
    EXPECT_GE(fastest, 150);
    // A push is given while he is slower than 150, so the last one may carry him past that speed,
    // by less than 60.
    EXPECT_LT(fastest, 150 + 60) << "no impulse once he is at 150 px/s";
    keys.keyUp(KEY_D);
    step(4);
    EXPECT_NEAR(vx(), 0, 5) << "released in the air: the horizontal motion stops";
    // Shows that the stop came from letting go of the key and not from a landing.
    EXPECT_NE(hero->control->state, State::STAND);
}

TEST_F(PlayerMovementTest, AWallOnTheHeldSideStopsTheWalkAndTheAirPush) {
    // The wall is 40 wide around x = 520, so its left face is at 500, and it reaches from the
    // ground 120 px up. He starts 100 px from that face.
    Ground::make(Ground::RECT, 520, GROUND_TOP - 60, 40, 120);
    keys.keyDown(KEY_D);
    step(40);
    const double atWall = hero->x;
    EXPECT_LT(atWall, 500 - 8);
    path();
    int walls = 0;
    for (int i = 0; i < 20; ++i) {
        step();
        // Adds one for each frame in which the brain stands although the key is held.
        walls += hero->control->state == State::STAND;
    }
    EXPECT_GE(walls, 18) << "he brakes against the wall instead of walking";
    EXPECT_NEAR(hero->x, atWall, 1);
    // Jumping with the key still held gives no push into the wall.
    keys.keyDown(KEY_W);
    step();
    keys.keyUp(KEY_W);
    // Starting at 0 means that a bounce away from the wall does not count, just motion into it.
    double pushed = 0;
    for (int i = 0; i < 12; ++i) {
        step();
        pushed = std::max(pushed, hero->x - atWall);
    }
    EXPECT_LT(pushed, 1.5);
}

TEST_F(PlayerMovementTest, AFallLandsWithDustOrKillsHimWhenTooFast) {
    // Height above the ground he is dropped from, and whether the landing is deadly
    // (faster than 700 px/s at the ground).
    struct Case {
        double height;
        bool deadly;
    } cases[] = {{100, false}, {300, false}, {700, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // The factory takes the same hero and puts him higher up: at y 370, 170 and -230 for the
        // three heights.
        Player::make(400, GROUND_TOP - 30 - c.height);
        // He is the same object in every case, so his record and the messages of the gui would
        // otherwise carry over.
        hero->blows.clear();
        gui.motivators.clear();
        path();
        bool fastFrame = false;
        int dust = 0;
        for (int i = 0; i < 90 && hero->exists; ++i) {
            step();
            // exists is asked again because the step just made may have killed him.
            if (hero->exists && hero->control->state == State::FALL && hero->getVelocity().y >= 160)
                fastFrame = fastFrame || hero->spriteLegs->currentFrame == 15;
            // The puffs die away before the loop ends, so the largest number seen in one frame is
            // kept.
            dust =
                std::max(dust, particles(EffectAnimParticle::DUST1) + particles(EffectAnimParticle::DUST2));
        }
        EXPECT_TRUE(fastFrame) << "falling fast shows leg frame 15";
        if (c.deadly) {
            ASSERT_EQ(hero->blows.size(), 1u) << "blown once, at the first ground contact";
            EXPECT_EQ(hero->blows[0].impulse.x, 0);
            // Positive y points down, so the landing presses him into the ground with no sideways
            // part.
            EXPECT_EQ(hero->blows[0].impulse.y, 80);
            EXPECT_EQ(hero->blows[0].power, 10);
            EXPECT_NEAR(hero->blows[0].point.y, GROUND_TOP, 3);
            EXPECT_EQ(gui.motivators, std::vector<std::string>{"moti_crazy_self_kill"});
            EXPECT_FALSE(hero->exists) << "the next update kills him";
        } else {
            EXPECT_TRUE(hero->blows.empty());
            EXPECT_TRUE(gui.motivators.empty());
            EXPECT_EQ(path().back(), State::STAND);
            EXPECT_EQ(dust, 2) << "one landing cloud of two puffs";
        }
    }
}

TEST_F(PlayerMovementTest, ADeadlyLandingFlagKillsHimAtHisNextGroundContact) {
    // He is standing already, so the ground contact of the next frames is enough and no fall is
    // needed.
    hero->fatalLanding = true;
    step(3);
    ASSERT_EQ(hero->blows.size(), 1u);
    EXPECT_NEAR(hero->blows[0].point.y, GROUND_TOP, 3);
    EXPECT_EQ(gui.motivators, std::vector<std::string>{"moti_crazy_self_kill"});
    EXPECT_FALSE(hero->exists);
    // Made again, the flag is cleared.
    Player::make(400, GROUND_TOP - 30);
    EXPECT_FALSE(hero->fatalLanding);
    step(10);
    // The record was not cleared, so a count still at 1 means that ten frames on the ground
    // brought no second blow.
    EXPECT_EQ(hero->blows.size(), 1u);
}

TEST_F(PlayerMovementTest, WalkingRaisesFootstepDustFacingHisLegsAndStandingNone) {
    auto puffs = [&] {
        return particles(EffectAnimParticle::DUST_SMALL1) + particles(EffectAnimParticle::DUST_SMALL2) +
               particles(EffectAnimParticle::DUST_SMALL3);
    };
    int most = 0;
    // Stays true when no puff is ever seen, which is why the test also asks for at least one.
    bool facing = true;
    // Walking left while the pointer is on his right sets the legs and the aim against each other,
    // so a mirrored puff can only be following the legs.
    keys.keyDown(KEY_A);
    for (int i = 0; i < 35; ++i) {
        step();
        most = std::max(most, puffs());
        for (VorObject* o : world->layerGroup(Universe::LAYER_SORTED)->members)
            if (auto* p = dynamic_cast<EffectAnimParticle*>(o); p && p->exists)
                facing = facing && p->scale.x == -1;
    }
    keys.keyUp(KEY_A);
    EXPECT_GE(most, 1);
    EXPECT_TRUE(facing) << "the puffs face his legs";
    step(30);
    EXPECT_EQ(puffs(), 0);
    // The first pause lets the last puffs of the walk die; this one would show new ones.
    step(30);
    EXPECT_EQ(puffs(), 0) << "standing makes none";
}

TEST_F(PlayerMovementTest, AConditionAddedFromOutsideIsDroppedAtTheNextThink) {
    step(30);
    // The brain gathers its conditions anew when it thinks, so a jump put in from here is gone
    // before it can be acted on.
    hero->control->conditions.add(Condition::JUMP);
    step(3);
    EXPECT_EQ(plays("hero_jump"), 0);
    EXPECT_EQ(hero->control->state, State::STAND);
}

TEST_F(PlayerMovementTest, TheHerosOwnKeysReachTheirActionsByTheirBindings) {
    Usable usable(VorPoint(hero->x + 10, hero->y), 45);
    Usable nearer(VorPoint(hero->x, hero->y), 45); // registered later: never reached
    world->objects->add(&usable);
    world->objects->add(&nearer);
    hero->weaponList.push_back(BasicWeapon::make(4)); // an AK47 in slot 1
    // Gets the rifle ready for a reload: in hand, no reload running, room in the clip.
    auto readyToReload = [&] {
        gui.weapons.finishSlide();
        // The next-weapon case before has switched twice, from slot 0 to 1 and back to 0, so the
        // rifle has to be taken in hand again.
        if (hero->weaponIndex != 1) {
            hero->weaponIndex = 1;
            hero->updateEquipment();
        }
        step(45);
        // Five of thirty cartridges and a reserve of 60: the clip has room and there is something
        // to fill it with, so the key cannot be refused for either reason.
        hero->weapon()->charger = 5;
        hero->weapon()->supply = 60;
    };
    struct Case {
        const char* action;
        // A pointer to the binding's member, so that one loop can rebind a different key in each
        // case.
        std::string PlayerController::*binding;
        int32_t defaultKey, reboundKey;
        const char* reboundLetter;
        std::function<void()> prepare;
        std::function<int()> count;
    } cases[] = {
        {"use", &PlayerController::keyAction, KEY_E, KEY_F, "F", [] {}, [&] { return usable.actions; }},
        {"next weapon", &PlayerController::keyNextWeapon, KEY_Q, KEY_T, "T",
         [&] {
             gui.weapons.finishSlide();
             step(20); // past the switch lock
         },
         [&] { return plays("action_weapon_switch"); }},
        {"reload", &PlayerController::keyReloadWeapon, KEY_R, KEY_L, "L", readyToReload,
         [&] { return plays("reload_ak47"); }},
        {"aid kit", &PlayerController::keyUseAidkit, KEY_H, KEY_F, "F", [] {},
         [&] { return hero->healings; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Undoes the binding of the case before. F serves both use and aid kit, so a binding left
        // over would let one press do two things.
        controls.resetByDefaults();
        c.prepare();
        // Counted after prepare(), so that sounds or calls made while getting ready are not taken
        // for the key's effect.
        const int before = c.count();
        press(c.defaultKey);
        EXPECT_EQ(c.count(), before + 1) << "the default key";
        controls.*c.binding = c.reboundLetter;
        c.prepare();
        const int after = c.count();
        press(c.defaultKey);
        EXPECT_EQ(c.count(), after) << "the old key no longer";
        c.prepare();
        const int ready = c.count();
        press(c.reboundKey);
        EXPECT_EQ(c.count(), ready + 1) << "the rebound key";
    }
    EXPECT_EQ(nearer.actions, 0) << "the use key works the first registered object in reach only";
    // The world keeps bare pointers to these two locals, so they have to leave its list before the
    // test returns.
    world->objects->remove(&usable);
    world->objects->remove(&nearer);
}

TEST_F(PlayerMovementTest, TheNextWeaponKeyAndTheWheelInOneUpdateSwitchOnce) {
    hero->weaponList.push_back(BasicWeapon::make(2));
    hero->weaponList.push_back(BasicWeapon::make(4));
    keys.keyDown(KEY_Q);
    // Both ask for the next weapon in the same frame. Were both obeyed he would end in slot 2 of
    // his three.
    mouse.wheel(1);
    step();
    keys.keyUp(KEY_Q);
    EXPECT_EQ(hero->weaponIndex, 1);
    EXPECT_EQ(plays("action_weapon_switch"), 1);
}

TEST_F(PlayerMovementTest, HeldByABarnacleHeOnlyFallsAndCannotSteer) {
    hero->hold(true);
    keys.keyDown(KEY_D);
    keys.keyDown(KEY_W);
    path();
    step(20);
    // He is reported as falling although the ground is under him: the hold alone puts the brain in
    // that state.
    EXPECT_EQ(path(), (std::vector<uint32_t>{State::STAND, State::FALL})) << "and nothing else";
    EXPECT_EQ(plays("hero_jump"), 0);
    EXPECT_NEAR(vx(), 0, 1e-3) << "no walking and no air push";
    // Up is released before he is let go, so walking is the one thing still asked of him.
    keys.keyUp(KEY_W);
    hero->hold(false);
    step(10);
    EXPECT_EQ(hero->control->state, State::WALK) << "let go, he walks on";
}

TEST_F(PlayerMovementTest, StandingTheRigBreathesWithTheBodysFrames) {
    // Head offsets by body frame over two breaths: down 0.15 a frame before frame 10, up after,
    // back to the base (and one step down) at frame 2.
    double lowest = 1e9, highest = -1e9;
    int resets = 0;
    for (int i = 0; i < 40; ++i) {
        step();
        const int32_t frame = int32_t(std::floor(hero->spriteBody->currentFrame));
        const double head = hero->spriteHead->y - hero->y;
        lowest = std::min(lowest, head), highest = std::max(highest, head);
        if (frame == 2) {
            // The base of -10.4 plus one step of 0.15 gives -10.25.
            EXPECT_NEAR(head, -10.4 + 0.15, 0.02);
            ++resets;
        }
    }
    EXPECT_GE(resets, 2);
    // From the reset at frame 2, frames 3 to 9 lower the head by 7 x 0.15 = 1.05 px, between the
    // bounds of 0.9 and 1.5.
    EXPECT_GT(highest - lowest, 0.15 * 6) << "he breathes";
    EXPECT_LT(highest - lowest, 0.15 * 10);
}

TEST_F(PlayerMovementTest, ReboundDirectionKeysWalkAndJumpAndTheArrowsAlwaysDo) {
    controls.keyRight = "L";
    controls.keyUp = "T";
    const double x0 = hero->x;
    hold(KEY_D, 15);
    EXPECT_NEAR(hero->x, x0, 0.5) << "the old letter no longer walks";
    hold(KEY_L, 15);
    EXPECT_GT(hero->x, x0 + 20);
    step(20);
    const double x1 = hero->x;
    hold(KEY_RIGHT, 15);
    EXPECT_GT(hero->x, x1 + 20);
    step(20);
    press(KEY_W);
    EXPECT_EQ(plays("hero_jump"), 0);
    press(84); // T
    EXPECT_EQ(plays("hero_jump"), 1);
    step(70);
    // The up arrow works while T is bound. The 70 frames before let the first jump land and its
    // wait run out.
    press(KEY_UP);
    EXPECT_EQ(plays("hero_jump"), 2);
}

} // namespace
