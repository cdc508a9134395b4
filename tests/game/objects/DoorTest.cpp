// Sliding doors worked by alias and back doors that open, let enemies out through the
// creature factories and take the hero to another level or another place of this one.
#include "LevelObjectsFixture.h"

#include "game/support/HeroLooks.h"
#include "game/core/Kind.h"
#include "game/interfaces/ICreatureFactory.h"
#include "game/invisible/PlayerRespawn.h"
#include "game/objects/BackDoor.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/DoorDouble.h"
#include "game/objects/DoorPart.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerWheel.h"
#include "vorrel/VorSprite.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Records every creature asked for: what, where, facing, and the world clock.
class RecordingFactory : public ICreatureFactory {
public:
    // Snapshot of one factory request. The time is taken when the door asks for the creature, so a
    // test can measure the gaps between releases.
    struct Call {
        std::string what;
        double x, y;
        int32_t scale;
        double time;
    };
    std::vector<Call> calls;
    // Read through a function at each request, so the factory needs no link to the world. While it
    // is empty, note() records time 0.
    std::function<double()> clock;
    // Written only by makeEvilProfessor, because its alias, attack flag and target have no place
    // in a Call.
    std::string professorSetUp;

    // The one point all the make methods go through. It returns null, so no real enemy enters the
    // world and the releasing door has to manage without a creature.
    BasicEnemy* note(const std::string& what, double x, double y, int32_t scale) {
        calls.push_back({what, x, y, scale, clock ? clock() : 0});
        return nullptr;
    }
    BasicEnemy* makeZombie(double x, double y, int32_t s, bool helmet) override {
        return note(helmet ? "zombie helmet" : "zombie", x, y, s);
    }
    BasicEnemy* makeZombieBomb(double x, double y, int32_t s) override { return note("zombieBomb", x, y, s); }
    BasicEnemy* makeHulk(double x, double y, int32_t s) override { return note("hulk", x, y, s); }
    BasicEnemy* makeMutant(double x, double y, int32_t s) override { return note("mutant", x, y, s); }
    // The variant number becomes part of the recorded text, so variant 2 reads "skeleton 2" and
    // the tests compare one string.
    BasicEnemy* makeSkeleton(int32_t v, double x, double y, int32_t s) override {
        return note("skeleton " + std::to_string(v), x, y, s);
    }
    BasicEnemy* makeRobot(int32_t v, double x, double y, int32_t s) override {
        return note("robot " + std::to_string(v), x, y, s);
    }
    BasicEnemy* makeRobotShooter(double x, double y, int32_t s) override { return note("robotGun", x, y, s); }
    BasicEnemy* makeEvilProfessor(double x, double y, int32_t s, const std::string& alias, bool allowAttack,
                                  const std::string& targetAlias) override {
        professorSetUp = alias + " " + (allowAttack ? "attacks" : "holds") + " " + targetAlias;
        return note("professor", x, y, s);
    }
};

// A respawn start registered under an alias.
class Start : public PlayerRespawn {
public:
    // The alias is set directly on the field. The start can be found by it only after the test has
    // called create().
    Start(const std::string& alias, double x, double y) : PlayerRespawn(x, y) { _alias = alias; }
};

// Shared setup for both kinds of door. The factory and the level are members of the fixture, and
// the world and ICreatureFactory::current hold bare pointers to them for the length of one test.
class DoorTest : public LevelObjectsTest {
protected:
    void SetUp() override {
        LevelObjectsTest::SetUp();
        world->start();
        factory.clock = [this] { return world->elapsedTime; };
        ICreatureFactory::current = &factory;
        world->level = &level;
    }
    void TearDown() override {
        // Both pointers are cleared before the base teardown, while the world can still be written
        // to. Left set, the static one would point at a destroyed factory when the next test
        // begins.
        ICreatureFactory::current = nullptr;
        world->level = nullptr;
        LevelObjectsTest::TearDown();
    }
    // A hero standing on ground near the door.
    Player* makeHero() {
        looks.install();
        models.add(ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_BODY);
        Ground::make(Ground::RECT, 400, 520, 1600, 40);
        // Made above the ground's y of 520. The ten frames below let him settle on it before a
        // test measures or moves him.
        Player* hero = Player::make(400, 470);
        world->player = hero;
        hero->isControlled = true;
        frame(10);
        return hero;
    }

    RecordingFactory factory;
    RecordingLevel level;
    doubles::HeroLooks looks;
};

TEST_F(DoorTest, SlidingDoorLeavesPartInAboutOneSecondAndTheTargetIsCalledOnceAtRest) {
    DoorDouble* door = DoorDouble::make(400, 300, false);
    door->setAlias("door1");
    door->targetAlias = "afterDoor";
    CallTarget* after = target("afterDoor");
    DoorPart* top = door->partTop();
    DoorPart* bottom = door->partBottom();
    ASSERT_TRUE(top && bottom);
    // The closed leaves sit 32 either side of the door's y: 300 - 32 = 268 and 300 + 32 = 332. A
    // smaller y is higher up.
    EXPECT_NEAR(top->y, 268, 1e-3);
    EXPECT_NEAR(bottom->y, 332, 1e-3);
    EXPECT_EQ(top->currentFrame, 1);
    EXPECT_EQ(bottom->currentFrame, 2);

    bool calledBack = false;
    world->objects->callAction("door1", [&] { calledBack = true; });
    EXPECT_TRUE(calledBack); // at once, before the leaves move
    EXPECT_TRUE(top->isAction() && bottom->isAction());
    // The lamp is shown and held in the front group only while the leaves travel; both are undone
    // once they rest, as checked further down.
    EXPECT_TRUE(world->frontEffectsGroup.contains(door->lamp()));
    EXPECT_TRUE(door->lamp()->visible);
    EXPECT_EQ(plays("action_door_double"), 1);

    const int frames = framesUntil([&] { return !top->isAction() && !bottom->isAction(); });
    // At 35 frames a second, 1.05 s is 36.75 frames, so 36, 37 or 38 pass.
    EXPECT_NEAR(frames, 1.05 * 35, 1.5);
    // Each leaf travels 63 away from the middle, so the open rest positions are 205 and 395.
    EXPECT_NEAR(top->y, 268 - 63, 1e-3);
    EXPECT_NEAR(bottom->y, 332 + 63, 1e-3);
    EXPECT_EQ(after->actions, 1);
    EXPECT_TRUE(door->isOpen);
    EXPECT_FALSE(world->frontEffectsGroup.contains(door->lamp()));
    EXPECT_FALSE(door->lamp()->visible);
    // Another full travel's worth of frames, enough to expose a second target call or a leaf that
    // drifts on.
    frame(40);
    EXPECT_EQ(after->actions, 1);
    EXPECT_NEAR(top->y, 205, 1e-3); // a leaf at rest stays put
}

TEST_F(DoorTest, ADoorWorkedAgainMidTravelTurnsBothLeavesBackAndCallsItsTargetOnce) {
    DoorDouble* door = DoorDouble::make(400, 300, false);
    door->setAlias("door1");
    door->targetAlias = "afterDoor";
    CallTarget* after = target("afterDoor");
    world->objects->callAction("door1");
    // Fifteen of about 37 frames, so the leaves are still under way when the second call comes.
    frame(15);
    const double topMid = door->partTop()->y, bottomMid = door->partBottom()->y;
    EXPECT_LT(topMid, 268);
    EXPECT_GT(bottomMid, 332);
    world->objects->callAction("door1");
    // One frame is enough to see the direction change: the top leaf now moves down and the bottom
    // one up.
    frame();
    EXPECT_GT(door->partTop()->y, topMid);
    EXPECT_LT(door->partBottom()->y, bottomMid);
    framesUntil([&] { return !door->partTop()->isAction(); });
    EXPECT_NEAR(door->partTop()->y, 268, 1e-3);
    EXPECT_NEAR(door->partBottom()->y, 332, 1e-3);
    // The abandoned opening and the return travel together give one activation, not one each.
    EXPECT_EQ(after->actions, 1);
    EXPECT_FALSE(door->isOpen);
}

TEST_F(DoorTest, AOnceDoorIgnoresItsSecondCallAndADoorPlacedOpenStartsOpen) {
    // The fourth argument makes this a door that works once; the third places it closed.
    DoorDouble* door = DoorDouble::make(400, 300, false, true);
    door->setAlias("door1");
    world->objects->callAction("door1");
    framesUntil([&] { return !door->partTop()->isAction(); });
    int calls = 0;
    // The callback is counted because an ignored call must not report back either, not merely
    // leave the leaves still.
    world->objects->callAction("door1", [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(door->partTop()->isAction());
    EXPECT_NEAR(door->partTop()->y, 205, 1e-3);

    DoorDouble* open = DoorDouble::make(100, 300, true);
    EXPECT_NEAR(open->partTop()->y, 205, 1e-3);
    EXPECT_NEAR(open->partBottom()->y, 395, 1e-3);
    // A sliding door reports -1 even when open, whereas a back door reports 0 while shut and 50
    // once open.
    EXPECT_EQ(open->getActionDistance(), -1);
}

TEST_F(DoorTest, BackDoorReleasesTwoPlusOneEnemiesTwoTenthsApartAfterItsOpeningAnimation) {
    BackDoor* door = BackDoor::make(BackDoor::BACK_DOOR1, 400, 300);
    door->setAlias("back1");
    door->targetAlias = "afterBack";
    CallTarget* after = target("afterBack");
    door->addEnemy("zombieBomb", 2);
    door->addEnemy("skeletonHelmet", 1);
    // A kind of "none" adds nothing whatever its count, and neither does a count of 0. The queue
    // holds one entry per enemy, hence 2 + 1 = 3.
    door->addEnemy("none", 4);
    door->addEnemy("mutant", 0);
    EXPECT_EQ(door->enemies().size(), 3u);
    EXPECT_EQ(door->getActionDistance(), 0);

    bool calledBack = false;
    world->objects->callAction("back1", [&] { calledBack = true; });
    // Unlike the sliding door, which calls back at once, this one waits until its opening
    // animation has ended.
    EXPECT_FALSE(calledBack);
    EXPECT_EQ(plays("action_backdoor1_open"), 1);
    framesUntil([&] { return door->isOpen(); });
    const double opened = world->elapsedTime;
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(after->actions, 1);
    EXPECT_EQ(door->currentFrame, 49);
    EXPECT_EQ(door->getActionDistance(), 50);
    // Being open releases nobody yet; the first enemy also waits its two tenths.
    EXPECT_TRUE(factory.calls.empty());
    // Not enterable: of no further use, out of the registry.
    EXPECT_FALSE(world->objects->contains(door));

    // Three releases need at most about 27 frames, so 60 leave time for a surplus fourth to show
    // up.
    frame(60);
    ASSERT_EQ(factory.calls.size(), 3u);
    const std::vector<std::string> kinds = {"zombieBomb", "zombieBomb", "skeleton 2"};
    double last = opened;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(factory.calls[i].what, kinds[i]);
        EXPECT_EQ(factory.calls[i].scale, 1);
        const double gap = factory.calls[i].time - last;
        EXPECT_GE(gap, 0.2 - 1e-9) << i;
        // Releases happen on whole frames, so a gap may run up to two frames over: 0.2 + 2/35 is
        // about 0.257 s. The tiny allowance on the lower bound is for rounding in the summed
        // clock.
        EXPECT_LE(gap, 0.2 + 2.0 / 35) << i;
        last = factory.calls[i].time;
    }
    EXPECT_NEAR(factory.calls[0].y, 300, 1e-3);
    // Skeletons are placed 10 lower than the door's y, zombie bombs level with it.
    EXPECT_NEAR(factory.calls[2].y, 310, 1e-3);
    EXPECT_EQ(after->actions, 1);
}

TEST_F(DoorTest, EveryEnemyKindGoesToItsFactoryAtItsPlaceAndFacing) {
    // One row of the mapping: the kind queued, the text the factory records, the offset from the
    // door's y and the facing passed on.
    struct Case {
        const char* kind;
        std::string made;
        double dy;
        int32_t scale;
    };
    // Kinds are matched by the exact strings used here, and an unknown one such as "somethingElse"
    // gives a plain zombie. The professor alone is offset by 1 and faces the other way.
    const std::vector<Case> cases = {
        {"zombieBomb", "zombieBomb", 0, 1},       {"zombieArmor", "zombie helmet", 0, 1},
        {"zombieHulk", "hulk", 0, 1},             {"robotSpade", "robot 0", 10, 1},
        {"robotPick", "robot 1", 10, 1},          {"robotGun", "robotGun", 10, 1},
        {"skeletonBasic", "skeleton 0", 10, 1},   {"skeletonHelmet", "skeleton 2", 10, 1},
        {"skeletonSheild", "skeleton 1", 10, 1},  {"skeletonArmored", "skeleton 3", 10, 1},
        {"mutant", "mutant", 10, 1},              {"professor", "professor", 1, -1},
        {"zombie", "zombie", 0, 1},               {"somethingElse", "zombie", 0, 1},
    };
    BackDoor* door = BackDoor::make(BackDoor::BACK_DOOR2, 200, 100);
    for (const Case& c : cases)
        door->addEnemy(c.kind, 1);
    door->action();
    // Sixty frames cover the opening, and nine per enemy match the longest gap of about 0.257 s.
    // For 14 kinds that makes 186 frames.
    frame(60 + int(cases.size()) * 9);
    ASSERT_EQ(factory.calls.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(factory.calls[i].what, cases[i].made) << cases[i].kind;
        EXPECT_NEAR(factory.calls[i].y, 100 + cases[i].dy, 1e-3) << cases[i].kind;
        EXPECT_EQ(factory.calls[i].scale, cases[i].scale) << cases[i].kind;
    }
    // Read as alias professor1, attack not allowed, target script4; the door supplies all three
    // itself.
    EXPECT_EQ(factory.professorSetUp, "professor1 holds script4");
    EXPECT_EQ(door->currentFrame, 44);
}

TEST_F(DoorTest, QueuedReleasesAndTheMarkerNeverActAfterTheLevelIsCleared) {
    BackDoor* door = BackDoor::make(BackDoor::BACK_DOOR1, 400, 300);
    door->canEnter = true;
    door->addEnemy("zombie", 3);
    door->action();
    // Stops with one of the three zombies released, so two are still queued when the level is
    // cleared.
    framesUntil([&] { return factory.calls.size() == 1; });
    world->clear();
    world->reset(0, 0);
    // Long enough for both remaining releases, had the queue survived the clear.
    frame(80);
    EXPECT_EQ(factory.calls.size(), 1u);
    EXPECT_FALSE(door->marker()->visible);

    // Taken again from the pool in the next level: its queue and flags are new.
    BackDoor* again = BackDoor::make(BackDoor::BACK_DOOR1, 100, 300);
    // The pool hands back the same object, which is why any state left over from the last level
    // would show here.
    EXPECT_EQ(again, door);
    EXPECT_TRUE(again->enemies().empty());
    EXPECT_FALSE(again->isOpen());
    EXPECT_EQ(again->currentFrame, 1);
    CallTarget* after = target("afterBack");
    again->targetAlias = "afterBack";
    again->action();
    framesUntil([&] { return again->isOpen(); });
    frame(20);
    EXPECT_EQ(after->actions, 1); // one activation per opening
}

TEST_F(DoorTest, AWaitingDoorOpensAfterItsDelayAndQuickLookStartsAtFrame25) {
    BackDoor* door = BackDoor::make(BackDoor::BACK_DOOR1, 400, 300);
    door->delay = 1;
    door->quickAnim = true;
    door->action();
    // Thirty frames are short of the 35 that a delay of 1 s takes, so the animation must not have
    // begun.
    frame(30);
    EXPECT_FALSE(door->playing());
    EXPECT_EQ(door->currentFrame, 1);
    const int waited = framesUntil([&] { return door->playing(); });
    EXPECT_NEAR(30 + waited, 35, 2);
    // The loop notices the start up to a frame late, so picture 25 or 26 is accepted.
    EXPECT_LT(door->currentFrame, 27);
    EXPECT_GE(door->currentFrame, 25);
    const int opening = framesUntil([&] { return door->isOpen(); });
    // From picture 25 to the last one, 49, is 24 steps at one a frame.
    EXPECT_NEAR(opening, 24, 2);
}

TEST_F(DoorTest, APlacedOpenEnterableDoorOnItsFirstUseReleasesCallsAndTakesTheHeroToTheNextLevel) {
    BackDoor* door = BackDoor::make(BackDoor::BACK_DOOR1, 400, 300);
    door->targetAlias = "afterBack";
    door->exitLevel = "Level05";
    door->exitRespawn = "respawn2";
    door->canEnter = true;
    // Goes straight to the last picture with the marker showing. The target call and the releases
    // are kept for the first use.
    door->setIsOpen(true);
    door->addEnemy("mutant", 1);
    CallTarget* after = target("afterBack");
    EXPECT_EQ(door->currentFrame, 49);
    EXPECT_TRUE(door->marker()->visible);

    // The open door's reach of 50, counted from a point 10 below its y of 300.
    world->objects->callDistanceAction(400, 310 + 50);
    EXPECT_EQ(after->actions, 1);
    EXPECT_EQ(shutter.shows, 1);
    EXPECT_EQ(game.calls, std::vector<std::string>{"nextLevel Level05 respawn2"});
    // Cleared as the level exit is taken, while the queued mutant is still released afterwards.
    EXPECT_FALSE(door->canEnter);
    frame(20);
    EXPECT_EQ(factory.calls.size(), 1u);
    world->objects->callDistanceAction(400, 310);
    EXPECT_EQ(game.calls.size(), 1u); // the exit is used once
}

TEST_F(DoorTest, ARespawnDoorTeleportsTheHeroAnyNumberOfTimes) {
    Player* hero = makeHero();
    Start start("respawn3", 700, 440);
    // Registers a start that lives on the test's stack, so it must be killed before the test
    // returns.
    start.create();
    BackDoor* door = BackDoor::make(BackDoor::BACK_DOOR2, 400, 460);
    door->exitRespawn = "respawn3";
    door->canEnter = true;
    // The first action only opens the door. Going through takes a second one, made below by
    // distance.
    door->action();
    framesUntil([&] { return door->isOpen(); });
    EXPECT_FALSE(door->marker()->visible);
    frame(8);
    EXPECT_TRUE(door->marker()->visible);
    // An enterable door stays registered after opening because it still has to be found by
    // distance.
    EXPECT_TRUE(world->objects->contains(door));

    // Makes the shutter keep its callback instead of running it at once, so the state between
    // closing and teleport can be checked.
    shutter.holdShow = true;
    world->objects->callDistanceAction(400, 470);
    EXPECT_EQ(level.respawnAlias, "respawn3");
    EXPECT_FALSE(hero->isControlled);
    EXPECT_EQ(hero->group, Kind::GROUP_UNKNOWN); // hidden from the enemies
    ASSERT_TRUE(shutter.held);
    const double below = hero->wheel->y - hero->y;
    // Taken out and the slot emptied first, so nothing stale is held while the callback runs.
    auto closed = std::move(shutter.held);
    shutter.held = nullptr;
    closed();
    frame();
    EXPECT_NE(hero->x, 700); // a tenth of a second first
    // A tenth of a second is 3.5 frames: one frame is too few, six in all are enough.
    frame(5);
    EXPECT_NEAR(hero->x, 700, 2);
    // Body and wheel are separate objects and must be moved by the same amount, or the hero would
    // be torn apart.
    EXPECT_NEAR(hero->wheel->y - hero->y, below, 2);
    EXPECT_TRUE(hero->isControlled);
    EXPECT_EQ(hero->group, Kind::GROUP_PLAYER);
    EXPECT_EQ(shutter.hides, 1);
    // A respawn door keeps its entry, where a level exit gives it up after one use.
    EXPECT_TRUE(door->canEnter);
    start.kill();
}

TEST_F(DoorTest, ARespawnNamingNoStartOnlySetsTheLevelsRespawn) {
    makeHero();
    BackDoor* door = BackDoor::make(BackDoor::BACK_DOOR1, 400, 460);
    door->exitRespawn = "nowhere";
    door->canEnter = true;
    door->setIsOpen(true);
    door->action();
    EXPECT_EQ(level.respawnAlias, "nowhere");
    // With no start to go to, the shutter never closes and the hero keeps control, so he cannot be
    // left hidden and waiting.
    EXPECT_EQ(shutter.shows, 0);
    EXPECT_TRUE(world->player->isControlled);
    EXPECT_TRUE(game.calls.empty());
}

} // namespace
