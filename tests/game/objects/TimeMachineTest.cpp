// The time machine as a level exit, the capsule that must survive (its damage frames, its
// health bar, its burst into burning debris with a blast, and the game over two seconds
// later) and the spaceship, on real ground with a recording heads-up display.
#include "LevelObjectsFixture.h"

#include "game/controllers/BodyController.h"
#include "game/controllers/JointController.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Earthquake.h"
#include "game/core/Kind.h"
#include "game/effects/DynamicFireEffect.h"
#include "game/gui/BigBar.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BoxBig.h"
#include "game/objects/Ground.h"
#include "game/objects/SpaceShip.h"
#include "game/objects/TimeMachine.h"
#include "game/objects/TimeMachineCargo.h"
#include "game/objects/TimeMachinePart.h"
#include "vorrel/VorSprite.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/physics/VorJoint.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Stands in for the big bar without building its parts. update() only notes each value and
// maximum, so a test can check both the numbers and how often the bar was touched.
class RecordingBigBar : public BigBar {
public:
    RecordingBigBar() : BigBar(NoParts{}) {}
    std::vector<std::pair<double, double>> shown;
    void update(double value, double max) override { shown.emplace_back(value, max); }
};

// The display's big bar and game over, recorded.
class CargoGui : public RecordingGui {
public:
    // bigBar points at this member, so the display must outlive whatever still updates the bar
    // through it.
    RecordingBigBar bar;
    std::vector<std::string> captions;
    int barHides = 0, gameOvers = 0;
    bool barShown = false;
    CargoGui() { bigBar = &bar; }
    // Showing and hiding only record the call. barShown follows the latest of the two, while
    // captions and barHides keep the whole history.
    void showBigBar(const std::string& caption) override {
        captions.push_back(caption);
        barShown = true;
    }
    void hideBigBar() override {
        ++barHides;
        barShown = false;
    }
    void gameOver() override { ++gameOvers; }
};

// Fixture for the machine, the capsule and the ship: clips and models for them, a floor, a
// controlled hero, and a display and curtain that record what they are asked to do.
class TimeMachineTest : public LevelObjectsTest {
protected:
    // The base set-up comes first, since the cache, the sounds and the world are filled in here.
    // The world is started last, once the floor and the player are in place.
    void SetUp() override {
        LevelObjectsTest::SetUp();
        // The frame counts matter to the tests: the capsule's damage frame is worked out from its
        // 4 frames, and the pieces are 5.
        const std::pair<const char*, uint32_t> clips[] = {
            {Art::TIME_MACHINE, 24},      {Art::TIME_MACHINE_WORKS, 24}, {Art::TIME_MACHINE_CARGO, 4},
            {Art::TIME_MACHINE_PARTS, 5}, {Art::SPACE_SHIP, 1},          {Art::SPACE_SHIP_DOOR, 1},
            {Art::CART, 1},               {Art::CART_WHEEL, 1}};
        for (const auto& [key, frames] : clips)
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        for (const char* key : {ModelCollection::TIME_MACHINE_RAGDOLL, ModelCollection::CART_BODY})
            models.add(key, key);
        // Twenty seconds of silence, so the sound is still playing when a test asks for it some
        // frames after the burst.
        sound->addSound("explosion_barrel",
                        rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1, rt::Mixer::RATE));
        cargoGui.shutter = &shutter;
        G::gameGui = &cargoGui;
        // A fixed draw keeps the shaking repeatable, and counting the draws shows that an
        // earthquake took place.
        world->earthquake->random = [this] {
            ++shakes;
            return 0.5;
        };
        floor = Ground::make(Ground::RECT, 400, 520, 1600, 40);
        hero.isControlled = true;
        world->player = &hero;
        world->start();
    }
    // The hero and this display are members of the fixture, so the world and the global pointer
    // must let go of them before they are destroyed. The display goes back to the base's own
    // before the base tears down.
    void TearDown() override {
        world->player = nullptr;
        G::gameGui = &gui;
        LevelObjectsTest::TearDown();
    }
    BasicBullet* bullet(double damage) {
        return BasicBullet::make(BasicBullet::PISTOL, 0, 0, 0, 1, 40)->setDamage(damage);
    }
    // Killed pieces can stay in the group for reuse, so only those that exist are counted.
    std::vector<TimeMachinePart*> pieces() const {
        std::vector<TimeMachinePart*> out;
        for (VorObject* o : world->objectsGroup.members)
            if (auto* p = dynamic_cast<TimeMachinePart*>(o); p && p->exists) out.push_back(p);
        return out;
    }
    // A fire counts only if it is attached to the world, still emitting and of the big kind; a
    // pooled or fading one meets just part of that.
    int burningFires() const {
        int n = 0;
        for (auto& f : DynamicFireEffect::all())
            n += world->objects->contains(f.get()) && f->isEmitting() && f->kind == DynamicFireEffect::BIG_FIRE;
        return n;
    }

    CargoGui cargoGui;
    BasicObject hero; // what the player controls
    Ground* floor = nullptr;
    int shakes = 0;
};

// --- The capsule ---

TEST_F(TimeMachineTest, ACapsulePlacedWithDamageTwoPointFourBurstsAtItsFirstUpdateAndTheGameEndsTwoSecondsLater) {
    // A blow costs the capsule two and a half times its damage, so 2.4 takes 6, its whole health.
    // blow() only marks it dead; the burst waits for the next update, which is why it still exists
    // right after.
    TimeMachineCargo* c = TimeMachineCargo::make(400, 455);
    c->blow(VorPoint(0, 0), VorPoint(0, 0), 2.4); // as the level builder does
    EXPECT_TRUE(c->dead);
    EXPECT_TRUE(c->exists);
    frame();
    EXPECT_FALSE(c->exists);
    EXPECT_FALSE(world->objects->contains(c));
    std::vector<TimeMachinePart*> p = pieces();
    ASSERT_EQ(p.size(), 5u);
    for (uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(p[i]->variety, i + 1);
        EXPECT_TRUE(world->bodies->contains(p[i]));
    }
    // Four joints hold the five pieces together. The strength tells them apart from other joints
    // in the world.
    int joints = 0;
    for (const JointRecord& r : world->joints->members)
        joints += r.joint && r.maxStrength == TimeMachinePart::STRENGTH_OF_JOINT;
    EXPECT_EQ(joints, 4);
    EXPECT_EQ(burningFires(), 1);
    EXPECT_EQ(cargoGui.count("showMotivator moti_capsule_is_destroyed"), 1);
    EXPECT_EQ(stats.count(Tracker::OBJECTS), 1);
    EXPECT_TRUE(sound->isPlaying("explosion_barrel"));
    EXPECT_GT(shakes, 0);
    // The burst itself leaves the hero in control; that is taken away only together with the game
    // over.
    EXPECT_TRUE(hero.isControlled);
    // The wait runs on the capsule's own queue, also while the world is stopped.
    world->stop();
    const int frames = framesUntil([this] { return cargoGui.gameOvers > 0; }, 200);
    EXPECT_NEAR(frames, 2 * 35, 2);
    EXPECT_EQ(cargoGui.gameOvers, 1);
    EXPECT_EQ(G::gameOverCondition, 2);
    EXPECT_FALSE(hero.isControlled);
    // A long run afterwards shows that the game over is called once and not repeated.
    frame(100);
    EXPECT_EQ(cargoGui.gameOvers, 1);
}

TEST_F(TimeMachineTest, TheDamageFrameFollowsTheHealth) {
    struct Case {
        double damage;
        uint32_t frame;
    };
    // 4 frames: F - trunc(health / 6 x 5 - 1), held within 1 .. 4.
    const Case cases[] = {{0, 1}, {1, 1}, {1.3, 2}, {2.5, 3}, {5, 4}, {5.9, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        TimeMachineCargo* capsule = TimeMachineCargo::make(400, 455);
        capsule->bulletCollision(bullet(c.damage), VorPoint(capsule->x, capsule->y));
        EXPECT_FALSE(capsule->dead);
        EXPECT_EQ(uint32_t(capsule->currentFrame), c.frame);
        capsule->kill();
    }
}

// The blow of 1 costs 2.5, so 6 becomes 3.5, and the frame is 3, just as after a bullet of 2.5.
// blow() returns false because the capsule survives.
TEST_F(TimeMachineTest, AnInitialDamageOfOneLeavesThreeAndAHalfAndSoundsTheBlowAtTheOrigin) {
    TimeMachineCargo* c = TimeMachineCargo::make(400, 455);
    EXPECT_FALSE(c->blow(VorPoint(0, 0), VorPoint(0, 0), 1));
    EXPECT_DOUBLE_EQ(c->health, 3.5);
    EXPECT_EQ(uint32_t(c->currentFrame), 3u);
    EXPECT_TRUE(sound->isPlaying("collision_box"));
    frame(5);
    EXPECT_TRUE(c->exists);
}

// 6 - 4 - 2 = 0, and a health of exactly zero already means death.
TEST_F(TimeMachineTest, ABulletLeavingExactlyNothingBurstsTheCapsuleAndKeepsATenthOfItsVelocity) {
    TimeMachineCargo* c = TimeMachineCargo::make(400, 455);
    frame(5);
    c->bulletCollision(bullet(4), VorPoint(c->x, c->y));
    EXPECT_FALSE(c->dead);
    BasicBullet* b = bullet(2);
    // Read before the collision, in case the hit changes the bullet.
    const VorPoint v = b->getVelocity();
    c->bulletCollision(b, VorPoint(c->x + 5, c->y));
    EXPECT_TRUE(c->dead);
    EXPECT_NEAR(c->hitForce().x, v.x / 10, 1e-9);
    EXPECT_DOUBLE_EQ(c->hitPoint().x, c->x + 5);
    frame();
    EXPECT_FALSE(c->exists);
}

// The special ability switches the bar on and off. A hit before the first switch isn't sent to it,
// but switching on shows the current health at once, hence 5 of 6 as the first entry.
TEST_F(TimeMachineTest, TheHealthBarShowsOnlyWhileSwitchedOnAndGoesWithTheCapsule) {
    TimeMachineCargo* c = TimeMachineCargo::make(400, 455);
    c->bulletCollision(bullet(1), VorPoint(c->x, c->y));
    EXPECT_TRUE(cargoGui.bar.shown.empty()) << "a hidden bar is not touched";
    c->activateSpecialAbility();
    EXPECT_TRUE(c->showHealthBar());
    EXPECT_EQ(cargoGui.captions, std::vector<std::string>{"title_cargo"});
    ASSERT_EQ(cargoGui.bar.shown.size(), 1u);
    EXPECT_EQ(cargoGui.bar.shown.back(), std::make_pair(5.0, 6.0));
    c->bulletCollision(bullet(1), VorPoint(c->x, c->y));
    ASSERT_EQ(cargoGui.bar.shown.size(), 2u);
    EXPECT_EQ(cargoGui.bar.shown.back(), std::make_pair(4.0, 6.0));
    // A blast that carries no damage leaves the health, and the bar, as they were.
    BasicObject source;
    source.x = c->x + 30;
    source.y = c->y;
    EXPECT_FALSE(c->explode(&source, VorPoint(1, 0), VorPoint(c->x, c->y)));
    EXPECT_EQ(cargoGui.bar.shown.size(), 2u);
    c->activateSpecialAbility();
    EXPECT_FALSE(cargoGui.barShown);
    c->activateSpecialAbility();
    EXPECT_TRUE(cargoGui.barShown);
    c->kill();
    EXPECT_FALSE(cargoGui.barShown) << "a removed capsule takes its bar along";
}

// The near box is about 120 px away and the far one 320. With 30 px to the metre, near is roughly
// 4 metres and loses about 3 / 4, or 0.74 with the height difference included; far is beyond the
// reach and loses nothing.
TEST_F(TimeMachineTest, TheBlastHandsOutTheCapsulesDamageOverTheDistanceAndSparesWhatLiesBeyondItsReach) {
    TimeMachineCargo* c = TimeMachineCargo::make(400, 460);
    BoxBig* near = BoxBig::make(520, 481);
    BoxBig* far = BoxBig::make(720, 481);
    frame(20);
    const double nearX = near->x;
    // Measured once everything has settled and before the blow, because the burst removes the
    // capsule and pushes the box.
    const double metres = std::hypot(near->x - c->x, near->y - c->y) / 30;
    // 3 x 2.5 = 7.5 is more than the health of 6, so this blow surely kills.
    c->blow(VorPoint(0, 0), VorPoint(c->x, c->y), 3);
    frame();
    ASSERT_FALSE(c->exists);
    ASSERT_TRUE(near->exists);
    // Three over the distance of the centres in metres, from the capsule's last centre.
    EXPECT_NEAR(BoxBig::HEALTH - near->health, TimeMachineCargo::DAMAGE / metres, 0.02);
    EXPECT_DOUBLE_EQ(far->health, BoxBig::HEALTH);
    // The push becomes a change of position only after some physics steps.
    frame(3);
    EXPECT_GT(near->x, nearX + 0.5) << "the surviving box is pushed away";
}

TEST_F(TimeMachineTest, ACapsuleFromThePoolIsWholeAgainWithAnEmptyQueue) {
    TimeMachineCargo* c = TimeMachineCargo::make(400, 455);
    c->blow(VorPoint(0, 0), VorPoint(0, 0), 10);
    frame();
    ASSERT_FALSE(c->exists);
    // The game over is still waiting in the queue here, so the capsule that goes back to the pool
    // is one with work left over.
    EXPECT_GT(c->tasks()->size(), 0);
    // A level cleared before the game over: the capsule is made again for the next one.
    world->clear();
    TimeMachineCargo* again = TimeMachineCargo::make(300, 455);
    // The same address proves that the object was reused and not newly made. Health, damage and
    // the bar switch must therefore have been reset on the way.
    EXPECT_EQ(again, c);
    EXPECT_DOUBLE_EQ(again->health, TimeMachineCargo::HEALTH);
    EXPECT_EQ(again->damage, TimeMachineCargo::DAMAGE);
    EXPECT_FALSE(again->showHealthBar());
    EXPECT_TRUE(world->objects->contains(again));
}

// --- The time machine ---

TEST_F(TimeMachineTest, EnteringClosesTheCurtainTakesControlAndOnlyThenLoadsTheNamedLevel) {
    // The curtain keeps its callback in held instead of running it, which lets the test look at
    // the moment between the closing and the load.
    shutter.holdShow = true;
    TimeMachine* m = TimeMachine::make(false, 400, 300);
    m->setCanEnter(true);
    m->levelAlias = "level3";
    m->respawnAlias = "respawn2";
    bool called = false;
    m->action([&called] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(hero.isControlled);
    EXPECT_EQ(shutter.shows, 1);
    EXPECT_TRUE(game.calls.empty()) << "the level waits for the curtain";
    ASSERT_TRUE(shutter.held);
    // Plays the part of the curtain having closed. Only now may the level be asked for, and the
    // machine stops being enterable.
    shutter.held();
    EXPECT_EQ(game.calls, std::vector<std::string>{"nextLevel level3 respawn2"});
    EXPECT_FALSE(m->canEnter());
    EXPECT_EQ(m->currentAnimationName(), TimeMachine::WORKS) << "entering keeps the look";
    // Used again, it is a machine that is not enterable.
    m->action();
    EXPECT_EQ(shutter.shows, 1);
}

// The text "null" counts as no name. Each case lacks one of the three things entry needs, and
// falls back to the toggle without touching the curtain, the level or the hero's control.
TEST_F(TimeMachineTest, AMachineWithoutBothNamesOrNotEnterableOnlyTogglesItsAnimation) {
    struct Case {
        bool canEnter;
        const char* level;
        const char* respawn;
    };
    for (const Case& c : {Case{true, "null", "respawn1"}, Case{true, "level2", "null"}, Case{false, "level2", "r"}}) {
        SCOPED_TRACE(std::string(c.level) + " " + c.respawn);
        TimeMachine* m = TimeMachine::make(true, 400, 300);
        m->setCanEnter(c.canEnter);
        m->levelAlias = c.level;
        m->respawnAlias = c.respawn;
        ASSERT_TRUE(m->playing());
        // Moves the clip away from frame 1, so that the return to frame 1 on stopping can be seen.
        frame(3);
        int calls = 0;
        m->action([&calls] { ++calls; });
        EXPECT_FALSE(m->playing());
        EXPECT_EQ(m->currentFrame, 1);
        // The second use starts the clip again from its first frame. Both uses run the callback at
        // once, unlike an entry, which holds it back.
        m->action([&calls] { ++calls; });
        EXPECT_TRUE(m->playing());
        EXPECT_EQ(m->currentFrame, 1);
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(shutter.shows, 0);
        EXPECT_TRUE(game.calls.empty());
        EXPECT_TRUE(hero.isControlled);
        m->kill();
    }
}

// The first argument of make() picks the running look; setCanEnter() changes the look and the
// marker together.
TEST_F(TimeMachineTest, TheLayoutsLookAndMarker) {
    TimeMachine* idle = TimeMachine::make(false, 200, 300);
    EXPECT_EQ(idle->currentAnimationName(), TimeMachine::DEF);
    EXPECT_FALSE(idle->playing());
    EXPECT_FALSE(idle->marker()->visible);
    TimeMachine* exit = TimeMachine::make(true, 500, 300);
    exit->setCanEnter(true);
    EXPECT_EQ(exit->currentAnimationName(), TimeMachine::WORKS);
    EXPECT_TRUE(exit->playing());
    EXPECT_TRUE(exit->marker()->visible);
    frame(4);
    // The marker sits 7 px right of the machine and 24 above it: 500 + 7 and 300 - 24.
    EXPECT_NEAR(exit->marker()->x, 507, 1e-3);
    EXPECT_NEAR(exit->marker()->y, 276, 1e-3);
    // Four updates of half a frame: 1 + 4 x 0.5 = 3.
    EXPECT_DOUBLE_EQ(exit->currentFrame, 3) << "half a frame per update";
    exit->setCanEnter(true); // the value it has: nothing restarts
    EXPECT_DOUBLE_EQ(exit->currentFrame, 3);
    exit->setCanEnter(false);
    EXPECT_EQ(exit->currentAnimationName(), TimeMachine::DEF);
    EXPECT_FALSE(exit->playing());
    EXPECT_FALSE(exit->marker()->visible);
    EXPECT_NEAR(exit->y, 300, 1e-3) << "a body without shapes stays where it was placed";
}

// The action point is 9 px right of the machine and 22 below it, so a machine at 400, 300 is used
// around 409, 322. 31 px away is out of reach and 29 is within it. The curtain isn't held here, so
// the level is asked for at once.
TEST_F(TimeMachineTest, TheUseKeyReachesTheMachineWithinThirtyPixelsOfItsActionPoint) {
    TimeMachine* m = TimeMachine::make(false, 400, 300);
    m->setCanEnter(true);
    m->levelAlias = "level3";
    m->respawnAlias = "respawn1";
    world->objects->callDistanceAction(409 + 31, 322);
    EXPECT_EQ(shutter.shows, 0);
    world->objects->callDistanceAction(409 + 29, 322);
    EXPECT_EQ(shutter.shows, 1);
    EXPECT_EQ(game.calls, std::vector<std::string>{"nextLevel level3 respawn1"});
    m->kill();
    EXPECT_FALSE(world->objects->contains(m));
    EXPECT_EQ(TimeMachine::make(false, 100, 100), m) << "a removed machine is reused";
}

// --- The spaceship ---

TEST_F(TimeMachineTest, ShipsAndDoorsAreNewEveryTimeAndNothingHurtsThem) {
    // Neither kind takes damage: a bullet and a blow of 100 both leave the ship alive, and blow()
    // returns false.
    SpaceShip* ship = SpaceShip::make(SpaceShip::SHIP, 400, 436);
    SpaceShip* door = SpaceShip::make(SpaceShip::DOOR, 300, 472);
    frame(20);
    EXPECT_NE(ship, door);
    EXPECT_EQ(ship->currentAnimationName(), "def0");
    EXPECT_EQ(door->currentAnimationName(), "def1");
    EXPECT_GT(ship->mass(), 10 * door->mass());
    ship->bulletCollision(bullet(100), VorPoint(ship->x, ship->y));
    EXPECT_FALSE(ship->blow(VorPoint(0, 0), VorPoint(ship->x, ship->y), 100));
    frame();
    EXPECT_TRUE(ship->exists);
    EXPECT_FALSE(ship->dead);
    EXPECT_EQ(ship->getActionDistance(), -1) << "the use key never reaches it";
    // A killed ship leaves both the object list and the draw group. It isn't pooled, unlike the
    // time machine, so the next make() gives another object.
    ship->kill();
    EXPECT_FALSE(world->objects->contains(ship));
    EXPECT_FALSE(world->objectsGroup.contains(ship));
    EXPECT_NE(SpaceShip::make(SpaceShip::SHIP, 400, 436), ship);
}

} // namespace
