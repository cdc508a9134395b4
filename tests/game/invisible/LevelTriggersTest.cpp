// Teleports, the level exit, the rock lock and the music sensor.
#include "LevelLogicFixture.h"

#include "game/core/Art.h"
#include "game/core/Music.h"
#include "game/invisible/ExitTrigger.h"
#include "game/invisible/LockTrigger.h"
#include "game/invisible/SensorJump.h"
#include "game/invisible/SensorMusic.h"
#include "game/invisible/TeleportTrigger.h"
#include "game/objects/Rock.h"
#include "runtime/Mixer.h"
#include "runtime/MusicTrack.h"

#include <string>

namespace {

using LevelTriggersTest = LevelLogicTest;

// Each part is read as far as it is a whole number: 12.7 gives 12 and abc gives 0. What follows a
// second colon is ignored.
TEST(TeleportTargetTest, TheTargetReadsTwoIntegersJoinedByAColon) {
    struct Case {
        const char* text;
        double x, y;
    } cases[] = {{"100:200", 100, 200}, {"12.7:-3", 12, -3}, {"abc:5", 0, 5},
                 {"1:2:3", 1, 2},       {"100", 7, 8},       {"", 7, 8}};
    for (const Case& c : cases) {
        TeleportTrigger t;
        // A known target set beforehand shows which texts change nothing: without a colon, as in
        // 100 or the empty text, 7 and 8 remain.
        t.targetPoint("7:8");
        t.targetPoint(c.text);
        EXPECT_EQ(t.targetPoint().x, c.x) << c.text;
        EXPECT_EQ(t.targetPoint().y, c.y) << c.text;
    }
}

// Both lets either direction through, left and right just their own. None and any other word, such
// as up, never match the hero.
TEST_F(LevelTriggersTest, TheHeroWatchOfATeleportNeedsHimWalkingItsWay) {
    struct Case {
        const char* activeDir;
        int32_t movesDir;
        bool moves;
    } cases[] = {{"both", BasicEnemy::DIR_LEFT, true},   {"left", BasicEnemy::DIR_LEFT, true},
                 {"left", BasicEnemy::DIR_RIGHT, false}, {"right", BasicEnemy::DIR_RIGHT, true},
                 {"none", BasicEnemy::DIR_LEFT, false},  {"up", BasicEnemy::DIR_RIGHT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activeDir);
        auto* t = make<TeleportTrigger>(700, 470, 100, 100);
        t->activeDir = c.activeDir;
        t->targetPoint("1000:470");
        t->create();
        hero->movesDir = c.movesDir;
        heroTo(700, 470);
        // Set a second time because heroTo runs a frame, in which the hero's own update can change
        // his direction.
        hero->movesDir = c.movesDir;
        frame(6);
        EXPECT_EQ(std::abs(hero->x - 1000) < 5, c.moves) << hero->x;
        t->kill();
        // The hero goes back to the start after the teleport is gone, so the next case begins from
        // the same place.
        heroTo(400, 470);
    }
}

TEST_F(LevelTriggersTest, ACharacterFiresATeleportThatMovesTheHeroAndItIsArmedAgainHalfASecondLater) {
    auto* t = make<TeleportTrigger>(700, 470, 100, 100);
    t->setAlias("tp");
    // With none the hero's own watch cannot fire, which leaves the character as the cause of the
    // teleport.
    t->activeDir = "none";
    t->reactionFor("enemyOnly");
    t->targetPoint("1000:470");
    t->create();
    StandingCharacter* walker = place<StandingCharacter>(700, 470);
    framesUntil([&] { return t->isActivated(); }, 20);
    EXPECT_FALSE(t->active);
    walker->x = 900; // gone before the trigger is armed again
    frame(2); // the teleport is a queued step
    EXPECT_NEAR(hero->x, 1000, 2);
    EXPECT_FALSE(t->isActivated());
    world->objects->callAction("tp"); // fires nothing: it is inactive
    // Two changes of state bring the trigger back to inactive, so what arms it below is its own
    // timer.
    world->objects->callChangeState("tp");
    EXPECT_TRUE(t->active);
    world->objects->callChangeState("tp");
    EXPECT_FALSE(t->active);
    // The clock is read some steps after the activation, so the tolerance is 2.5 steps rather than
    // one.
    const double from = world->elapsedTime;
    framesUntil([&] { return t->active; }, 40);
    EXPECT_NEAR(world->elapsedTime - from, 0.5, 2.5 / 35);
    EXPECT_TRUE(registered(t));
}

TEST_F(LevelTriggersTest, NoTeleportMovesAPlayerObjectThatIsNotTheHeroOnFoot) {
    StandingBot car;
    car.x = 700, car.y = 470, car.exists = true;
    auto* t = make<TeleportTrigger>(700, 470, 100, 100);
    t->activeDir = "both";
    t->targetPoint("1000:470");
    t->create();
    world->player = &car;
    frame(8);
    // The car lives on the stack, so the world must have its hero back before the test returns and
    // the car is gone.
    world->player = hero;
    EXPECT_FALSE(t->isActivated());
    EXPECT_EQ(car.x, 700);
}

TEST_F(LevelTriggersTest, AnExitCompletesWithTheKeyNearerThan200PixelsElseTheGameIsOverOnceWithReason3) {
    // A player object that stands still, so that the distances are exact.
    StandingBot player;
    player.x = 700, player.y = 470, player.exists = true;
    struct Case {
        double keyDistance;
        bool completes;
    } cases[] = {{199, true}, {200, false}, {-1, false}};
    // The limit itself is out: a key at 199 pixels completes the level, one at 200 does not. A
    // distance of -1 stands for no key at all, which ends the game just the same.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyDistance);
        logicGui.calls.clear();
        G::gameOverCondition = 0;
        world->player = &player;
        player.isControlled = true;
        StandingCharacter* key = nullptr;
        if (c.keyDistance >= 0) {
            key = place<StandingCharacter>(700 + c.keyDistance, 470);
            key->setAlias("capsule");
            // Placing the key puts it in a layer. The exit looks it up by alias, and for that it
            // must also be in the registry.
            world->objects->add(key);
        }
        auto* exit = make<ExitTrigger>(700, 470, 100, 100);
        exit->levelAlias = "level2";
        exit->respawnAlias = "respawn1";
        exit->useKeyObject = true;
        exit->keyObjectAlias = "capsule";
        exit->create();
        frame();
        EXPECT_EQ(world->isLevelCompleted(), c.completes);
        EXPECT_EQ(logicGui.count("gameOver"), c.completes ? 0 : 1);
        EXPECT_EQ(logicGui.count("hide"), c.completes ? 1 : 0);
        EXPECT_EQ(G::gameOverCondition, c.completes ? 0 : 3);
        // After a game over the exit stays registered and goes on being updated, so the ten frames
        // below can show that it does not declare the end again.
        EXPECT_EQ(registered(exit), !c.completes);
        EXPECT_EQ(player.isControlled, c.completes);
        frame(10);
        EXPECT_EQ(logicGui.count("gameOver"), c.completes ? 0 : 1) << "declared once";
        exit->kill();
        if (key) {
            // Taken out by hand so that the next case does not find this capsule under the same
            // alias.
            world->objects->remove(key);
            key->kill();
        }
        world->restart(); // forgets the completion
        // Set again after the restart so that each case begins with the same level.
        world->level = &level;
    }
    world->player = hero;
}

TEST_F(LevelTriggersTest, AnExitWithoutAKeyCompletesThroughTheCurtainWithItsAliases) {
    game.calls.clear();
    // The shutter now keeps the callback of its closing until held() is called, which makes the
    // time between touching the exit and completing visible.
    shutter.holdShow = true;
    auto* exit = make<ExitTrigger>(700, 470, 100, 100);
    exit->levelAlias = "level2";
    exit->respawnAlias = "start";
    exit->create();
    heroTo(700, 470);
    frame();
    EXPECT_EQ(shutter.shows, 1);
    EXPECT_FALSE(world->isLevelCompleted()) << "the curtain is still closing";
    EXPECT_TRUE(registered(exit));
    frame(5);
    EXPECT_EQ(shutter.shows, 1) << "latched";
    shutter.held();
    EXPECT_TRUE(world->isLevelCompleted());
    EXPECT_FALSE(registered(exit));
    // The completion is noted as soon as the curtain is shut. The request for the next level, with
    // both aliases, is checked one frame later.
    frame();
    EXPECT_EQ(game.calls, std::vector<std::string>{"nextLevel level2 start"});
}

TEST_F(LevelTriggersTest, ALockTogglesTheGodModeOfTheRocksInItsAreaOnly) {
    // The rocks' pictures must be in the cache before any rock is made.
    cache._cachedAnimations.setValue(Art::ROCK, standIn(22, Art::ROCK));
    Rock* inside = Rock::make(7, 300, 300);
    Rock* outside = Rock::make(7, 900, 300);
    auto* lock = make<LockTrigger>(300, 300, 200, 200);
    lock->setAlias("lock");
    // Each call first flips this flag and then gives its value to the rocks between 200 and 400.
    // From true, the first call yields false, the second true and the third false.
    lock->locked = true;
    lock->create();
    EXPECT_FALSE(inside->godMode) << "creation applies nothing";
    world->objects->callAction("lock");
    EXPECT_FALSE(inside->godMode);
    world->objects->callAction("lock");
    EXPECT_TRUE(inside->godMode);
    EXPECT_FALSE(outside->godMode);
    world->objects->callAction("lock");
    EXPECT_FALSE(inside->godMode);
}

TEST_F(LevelTriggersTest, AMusicSensorActsAtTheHerosFirstEntryAndNeverAgain) {
    Music music(&processor);
    G::music = &music;
    auto* sensor = make<SensorMusic>(700, 470, 100, 100);
    sensor->setAlias("music1");
    sensor->actionCondition = 5;
    sensor->fadeSpeed = 0.2;
    sensor->create();
    frame(8);
    EXPECT_EQ(music.actionCondition, 3);
    heroTo(700, 470);
    frame(5);
    EXPECT_EQ(music.actionCondition, 5);
    EXPECT_EQ(music.fadeSpeed, 0.2);
    EXPECT_EQ(lines(4), std::vector<std::string>{"Music: music1"});
    EXPECT_FALSE(registered(sensor));
    // Put back to the starting value, so a second firing would show as 5.
    music.actionCondition = 3;
    heroTo(400, 470);
    heroTo(700, 470);
    frame(8);
    EXPECT_EQ(music.actionCondition, 3);
    // The music is local to the test, so the global pointer must not outlive it.
    G::music = nullptr;
}

TEST_F(LevelTriggersTest, ABossFightsMusicSensorCalledByAliasForcesTheBossTrackAndTheNextLeadsBackThroughATransition) {
    // A boss fight's scene calls a sensor that forces the boss track into both slots; the
    // death's target calls one that goes back to the level's tracks through a transition.
    rt::Mixer mixer(rt::Mixer::Output::Headless);
    rt::Mixer::setCurrent(&mixer);
    {
        Music music(&processor);
        // Ten seconds are far more than the 80 frames the test runs, so no track reaches its end
        // and changes the key by itself.
        const rt::Sound tenSeconds(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 10, 1000), 1, rt::Mixer::RATE);
        for (const char* key : {"normal_music1", "action_music1", "boss_music2", "transition3"})
            music.addSound(key, rt::MusicTrack(tenSeconds));
        G::music = &music;
        music.nextTrack("action_music1", false, Music::ACTION);
        music.nextTrack("normal_music1", false, Music::NORMAL);
        ASSERT_EQ(music.curKey(), "normal_music1");

        auto* fight = make<SensorMusic>(2000, 470, 10, 10); // far from the hero: only its alias fires it
        fight->setAlias("musicBoss");
        fight->forceSwitch = true;
        // The same key goes into both slots, so a change between calm and action finds nothing
        // else to play.
        fight->actionTrack = fight->normalTrack = "boss_music2";
        fight->create();
        auto* after = make<SensorMusic>(2000, 470, 10, 10);
        after->setAlias("musicAfter");
        after->transition = "transition3";
        after->actionTrack = "action_music1";
        after->normalTrack = "normal_music1";
        after->forceSwitch = true;
        after->create();

        world->objects->callAction("musicBoss");
        EXPECT_FALSE(registered(fight));
        frame(40); // the old track fades out first
        EXPECT_EQ(music.curKey(), "boss_music2");
        EXPECT_EQ(music.actionTrack(), "boss_music2");
        EXPECT_EQ(music.normalTrack(), "boss_music2") << "calm or alerted, the fight keeps its track";
        world->objects->callAction("musicAfter");
        frame(40);
        EXPECT_EQ(music.curKey(), "transition3");
        // The transition is what sounds now, while the slots already name the tracks that come
        // after it.
        EXPECT_EQ(music.normalTrack(), "normal_music1") << "the level's tracks follow the transition";
        G::music = nullptr;
    }
    rt::Mixer::setCurrent(nullptr);
}

TEST_F(LevelTriggersTest, AJumpAreaLetsTheLivingCharactersInsideJumpEveryFifthOfASecondUntilSwitchedOff) {
    StandingCharacter* in = place<StandingCharacter>(300, 300);
    StandingCharacter* out = place<StandingCharacter>(500, 300);
    StandingCharacter* dead = place<StandingCharacter>(310, 300);
    // He stands inside the area, so his being dead is the one reason he is left out.
    dead->dead = true;
    auto* area = make<SensorJump>(300, 300, 100, 100);
    area->setAlias("jump");
    area->delay = 1;
    // Registering the area is enough to have it updated and found by its alias.
    world->objects->add(area);
    frame();
    EXPECT_TRUE(in->canJump) << "the first scan comes at the first update";
    EXPECT_FALSE(out->canJump);
    EXPECT_FALSE(dead->canJump);
    // Clearing the flag makes the next scan visible. A fifth of a second is 7 steps, and 8 allows
    // for one of rounding.
    in->canJump = false;
    EXPECT_LE(framesUntil([&] { return in->canJump; }, 20), 8);

    bool off = false;
    // The call does not switch off at once: the delay of 1 second runs first, about 35 frames, and
    // then the callback reports the end.
    world->objects->callAction("jump", [&] { off = true; });
    const int frames = framesUntil([&] { return off; }, 60);
    EXPECT_NEAR(frames, 35, 2);
    EXPECT_FALSE(registered(area));
    in->canJump = false;
    // 20 frames would hold at least two more scans if the area were still working.
    frame(20);
    EXPECT_FALSE(in->canJump);
}

} // namespace
