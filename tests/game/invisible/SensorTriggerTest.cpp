// Sensor triggers: who fires them by reaction kind, their states, delays, deadly re-arming,
// the checkpoint and the attack lock; and the strict inside test of every invisible object.
#include "LevelLogicFixture.h"

#include "game/core/AchiController.h"
#include "game/invisible/SensorTrigger.h"

#include <string>
#include <vector>

namespace {

// Drives sensor triggers through the running world and checks what they call, how often, and in
// which state they are left. A trigger fires from its regular poll, when a fitting body stands
// inside its area, or from a direct action() call. A call through the registry by alias only arms
// or disarms it. Firing reaches the named targets, the level's checkpoint and the hero's attack
// lock, and takes a once trigger out of the registry. The tests follow this through active and
// isActivated(), which together tell an armed trigger from a disarmed one and from one that is
// waiting or spent.
class SensorTriggerTest : public LevelLogicTest {
protected:
    // A trigger of 100 by 100 pixels around (700, 470) that calls "door".
    SensorTrigger* sensor(const std::string& reaction = "", bool once = true) {
        // The area spans x 650 to 750, so a body at 700 is inside and one at 400 or 900 is
        // outside.
        SensorTrigger* t = make<SensorTrigger>(700, 470, 100, 100);
        t->setAlias("sensor");
        t->targetAlias = "door";
        t->reactionFor(reaction);
        t->once = once;
        t->create();
        return t;
    }
    // Seconds of world time.
    void seconds(double s) { frame(int(s * 35 + 0.5)); }
};

TEST(InvisibleObjectTest, OnlyPointsStrictlyBetweenTheFixedCornersAreInside) {
    InvisibleObject area(100, 100, 50, 20); // corners (75, 90) and (125, 110)
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {{100, 100, true}, {75.01, 100, true}, {75, 100, false},  {125, 100, false},
                 {100, 90, false}, {100, 110, false},  {124.99, 109.99, true}, {60, 100, false}};
    for (const Case& c : cases)
        EXPECT_EQ(area.isInside(c.x, c.y), c.inside) << c.x << ", " << c.y;
    // An emitter that follows a body moves its centre, never its corners.
    area.x = 500;
    // The centre is now at 500, but the corners still span x 75 to 125.
    EXPECT_TRUE(area.isInside(100, 100));
    EXPECT_FALSE(area.isInside(500, 100));
    EXPECT_EQ(area.getActionDistance(), -1);
}

// An empty or unknown reaction word means the hero alone. The word "everyone" takes the hero and
// characters but not a bot, which fires just the "npcOnly" and "heroAndNpc" kinds.
TEST_F(SensorTriggerTest, TheReactionKindDecidesWhoseEntryFiresIt) {
    struct Case {
        const char* reaction;
        const char* who;
        bool fires;
    } cases[] = {
        {"", "hero", true},                {"", "character", false},          {"whatever", "hero", true},
        {"enemyOnly", "hero", false},      {"enemyOnly", "character", true},  {"enemyOnly", "bot", false},
        {"everyone", "hero", true},        {"everyone", "character", true},   {"everyone", "bot", false},
        {"npcOnly", "hero", false},        {"npcOnly", "character", false},   {"npcOnly", "bot", true},
        {"heroAndNpc", "hero", true},      {"heroAndNpc", "bot", true},       {"heroAndNpc", "character", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reaction) + " / " + c.who);
        CallTarget* door = target("door");
        SensorTrigger* t = sensor(c.reaction);
        // Stays null in the hero cases, where he is moved in and nothing is placed.
        VorObject* other = nullptr;
        if (std::string(c.who) == "hero")
            heroTo(700, 470);
        else if (std::string(c.who) == "character")
            other = place<StandingCharacter>(700, 470);
        else
            other = place<StandingBot>(700, 470);
        // Long enough for a poll; the triggers here are once, so a further poll cannot add to the
        // count.
        frame(8);
        EXPECT_EQ(door->actions, c.fires ? 1 : 0);
        // A once trigger leaves the registry by firing, so it is still there just when nobody
        // fitting came.
        EXPECT_EQ(registered(t), !c.fires);
        t->kill();
        if (other) other->kill();
        // If he stayed inside, the hero would fire the next case's trigger too.
        heroTo(400, 470);
        world->objects->remove(door);
    }
}

// Firing leaves this kind inactive with its latch set. An alias call then clears the latch and
// arms it, another disarms it, and neither calls the door by itself; that takes a poll with the
// hero inside.
TEST_F(SensorTriggerTest, ATriggerThatIsNotOnceFiresOnceThenWaitsForAnAliasCallWhichNeverFiresIt) {
    CallTarget* door = target("door");
    SensorTrigger* t = sensor("", false);
    // An alias call with the hero outside only switches it: disarmed, then armed again.
    world->objects->callAction("sensor");
    EXPECT_FALSE(t->active);
    world->objects->callAction("sensor");
    EXPECT_TRUE(t->active);
    frame(8);
    EXPECT_EQ(door->actions, 0);

    heroTo(700, 470);
    frame(8);
    EXPECT_EQ(door->actions, 1);
    // Spent: inactive and latched, still registered, quiet while he stays.
    EXPECT_FALSE(t->active);
    EXPECT_TRUE(t->isActivated());
    EXPECT_TRUE(registered(t));
    frame(30);
    EXPECT_EQ(door->actions, 1);

    world->objects->callAction("sensor"); // armed again: fires at the next poll
    EXPECT_TRUE(t->active);
    EXPECT_FALSE(t->isActivated());
    // The hero never left the area: arming is enough, and no new entry is needed.
    frame(5);
    EXPECT_EQ(door->actions, 2);
    // No frame runs between these two calls, so the armed state is gone before a poll could use it
    // and the count stays at 2.
    world->objects->callAction("sensor"); // armed
    world->objects->callAction("sensor"); // and disarmed again before a poll
    EXPECT_FALSE(t->active);
    EXPECT_FALSE(t->isActivated());
    frame(30);
    EXPECT_EQ(door->actions, 2);
}

// While it waits, the trigger looks like a spent one. The delayed firing then clears the latch,
// unlike a firing at once, which leaves it set until an alias call.
TEST_F(SensorTriggerTest, ADelayedFiringWaitsLatchedAndEndsDisarmedOrGone) {
    struct Case {
        bool once;
        bool registeredAfter;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.once ? "once" : "not once");
        CallTarget* door = target("door");
        SensorTrigger* t = sensor("", c.once);
        t->setDelay(1.9); // whole seconds: 1
        EXPECT_EQ(t->delay, 1);
        bool calledBack = false;
        t->action([&] { calledBack = true; });
        // Waiting: inactive and latched.
        EXPECT_FALSE(t->active);
        EXPECT_TRUE(t->isActivated());
        EXPECT_EQ(door->actions, 0);
        // One second is 35 frames; the margin of 2 leaves room for the queue's own steps.
        const int frames = framesUntil([&] { return door->actions > 0; }, 100);
        EXPECT_NEAR(frames, 35, 2);
        EXPECT_TRUE(calledBack);
        EXPECT_FALSE(t->active);
        EXPECT_FALSE(t->isActivated());
        EXPECT_EQ(registered(t), c.registeredAfter);
        // The trigger that is not once is still registered here and would answer in the next case.
        t->kill();
        world->objects->remove(door);
    }
}

TEST_F(SensorTriggerTest, AHalfSecondDelayFromTheLayoutFiresAtOnce) {
    CallTarget* door = target("door");
    SensorTrigger* t = sensor();
    // Cut to whole seconds, 0.5 becomes 0, so the firing happens inside action() and no frame has
    // to run.
    t->setDelay(0.5);
    bool calledBack = false;
    t->action([&] { calledBack = true; });
    EXPECT_EQ(door->actions, 1);
    EXPECT_TRUE(calledBack);
    EXPECT_FALSE(registered(t));
}

// The waiting step is tied to the value world->ID had when action() was called. It is due at 2
// seconds, but the ID changes after 1, and by 3 seconds the step has passed without calling the
// door or removing the trigger.
TEST_F(SensorTriggerTest, ADelayedFiringAfterARestartDoesNothing) {
    CallTarget* door = target("door");
    SensorTrigger* t = sensor();
    t->delay = 2;
    t->action();
    seconds(1);
    ++world->ID; // what a restart does to the count
    seconds(2);
    EXPECT_EQ(door->actions, 0);
    EXPECT_TRUE(registered(t)) << "the trigger belongs to the old level and is never seen again";
}

// A deadly trigger that is not once stays armed after firing, where an ordinary one would wait for
// a call. With once set it still ends at its first firing.
TEST_F(SensorTriggerTest, ADeadlyTriggerMarksTheLandingFatalAndFiresAtEveryPollWhileTheHeroStays) {
    // A body that stands in for the player object, so that the fatal mark kills nobody.
    StandingBot standIn;
    // This body is not placed in the world, so its position and exists are set by hand.
    standIn.x = 700;
    standIn.y = 470;
    standIn.exists = true;
    CallTarget* door = target("door");
    SensorTrigger* t = sensor("", false);
    t->deathly = true;
    world->player = &standIn;
    // Forty frames hold about ten polls, four frames apart, so 8 to 10 firings are accepted.
    frame(4 * 10);
    // The hero must be back before standIn goes out of scope, and the second half needs him as the
    // player.
    world->player = hero;
    EXPECT_GE(door->actions, 8);
    EXPECT_LE(door->actions, 10);
    EXPECT_TRUE(t->active);

    // With the hero himself the mark is set; a once trigger stays gone.
    SensorTrigger* once = sensor("", true);
    once->deathly = true;
    once->targetAlias = "other";
    CallTarget* other = target("other");
    // The first trigger covers the same area and would also act on the hero, so it goes before he
    // enters.
    t->kill();
    heroTo(700, 470);
    frame(5);
    EXPECT_EQ(other->actions, 1);
    // Within five frames the mark may already have killed him, so either state shows that it was
    // set.
    EXPECT_TRUE(hero->fatalLanding || hero->dead);
    EXPECT_FALSE(registered(once));
}

// Both triggers act on the same level and hero, so their order matters: the second is checked
// against what the first left, a moved checkpoint and a locked attack.
TEST_F(SensorTriggerTest, AFiringMovesTheCheckpointAndLocksOrFreesTheAttack) {
    level.respawnAlias = "respawn1";
    SensorTrigger* lockIt = sensor();
    lockIt->targetRespawn = "checkpoint2";
    lockIt->disableAttack = true;
    lockIt->action();
    EXPECT_EQ(level.respawnAlias, "checkpoint2");
    EXPECT_TRUE(hero->lockAttack);

    SensorTrigger* plain = sensor(); // targetRespawn "null" leaves the checkpoint
    plain->action();
    EXPECT_EQ(level.respawnAlias, "checkpoint2");
    EXPECT_FALSE(hero->lockAttack) << "every firing on foot sets the lock to disableAttack";
}

// Each field names its target by alias, but the call differs: targetArea and targetAlias get an
// action, targetTrigger a change, targetSpecialAbility an ability, and targetNPC the way point
// held in npcNextPoint.
TEST_F(SensorTriggerTest, AFiringCallsEachOfItsTargetsByTheirKindOfCall) {
    CallTarget* door = target("door");
    CallTarget* area = target("area");
    CallTarget* other = target("otherTrigger");
    CallTarget* ability = target("ability");
    StandingBot* bot = place<StandingBot>(100, 100);
    bot->setAlias("fina");
    // The firing finds the bot by its alias, so it has to be in the registry first.
    world->objects->add(bot);
    SensorTrigger* t = sensor();
    t->targetArea = "area";
    t->targetTrigger = "otherTrigger";
    t->targetSpecialAbility = "ability";
    t->targetNPC = "fina";
    t->npcNextPoint = "wp3";
    t->targetAlias = "door";
    t->action();
    EXPECT_EQ(door->actions, 1);
    EXPECT_EQ(area->actions, 1);
    EXPECT_EQ(other->changes, 1);
    EXPECT_EQ(other->actions, 0);
    EXPECT_EQ(ability->abilities, 1);
    EXPECT_EQ(bot->wayPoints, std::vector<std::string>{"wp3"});
    world->objects->remove(bot);
}

class CountingAchievements : public AchiController {
public:
    std::vector<int32_t> steps;
    // Keeps the id alone; the other arguments play no part in the check.
    void updateAchievement(int32_t id, int32_t, bool) override { steps.push_back(id); }
};

// The step needs both checkAchievement and a shot count of zero: after 3 shots, or with the check
// off, nothing is reported.
TEST_F(SensorTriggerTest, ASilentStormStepCountsOnlyWhileTheHeroHasFiredNoShot) {
    CountingAchievements achievements;
    G::achievements = &achievements;
    struct Case {
        bool check;
        int32_t shots;
        size_t steps;
    } cases[] = {{true, 0, 1}, {true, 3, 0}, {false, 0, 0}};
    for (const Case& c : cases) {
        achievements.steps.clear();
        world->achiShots = c.shots;
        SensorTrigger* t = sensor();
        t->checkAchievement = c.check;
        t->action();
        EXPECT_EQ(achievements.steps.size(), c.steps) << c.check << " " << c.shots;
        // Reading the first entry of an empty list is undefined, so the id is checked just in the
        // case that reports one.
        if (c.steps) {
            EXPECT_EQ(achievements.steps[0], AchiController::SILENT_STORM);
        }
    }
    // The global would otherwise keep pointing at a destroyed local.
    G::achievements = nullptr;
}

// The walker stands inside while the trigger is disarmed and leaves before it is armed. The
// earlier polls must leave nothing behind, or arming would fire for a body that is now 150 pixels
// past the right edge.
TEST_F(SensorTriggerTest, ACharacterThatHasLeftDoesNotFireATriggerArmedLater) {
    CallTarget* door = target("door");
    SensorTrigger* t = sensor("enemyOnly");
    t->active = false;
    StandingCharacter* walker = place<StandingCharacter>(700, 470);
    frame(8); // polls see him, but the trigger is disarmed
    walker->x = 900;
    world->objects->callAction("sensor");
    frame(8);
    EXPECT_EQ(door->actions, 0);
    walker->x = 700;
    frame(5);
    EXPECT_EQ(door->actions, 1);
}

// A trigger whose firing kills it, inside the registry's walk or inside its own queued
// step, only leaves the registry; it is freed afterwards and nothing touches it then.
TEST_F(SensorTriggerTest, ATriggerThatEndsInsideItsOwnStepIsFreedOnlyAfterThePass) {
    CallTarget* door = target("door");
    // The test owns both triggers itself, so it can free them at a chosen moment. The first fires
    // at a poll; the same entry starts the second, which fires a second later from the queue.
    auto walkKilled = std::make_unique<SensorTrigger>(700, 470, 100, 100);
    walkKilled->targetAlias = "door";
    walkKilled->create();
    auto taskKilled = std::make_unique<SensorTrigger>(700, 470, 100, 100);
    taskKilled->targetAlias = "door";
    taskKilled->delay = 1;
    taskKilled->create();
    heroTo(700, 470);
    frame(5);
    EXPECT_EQ(door->actions, 1);
    EXPECT_FALSE(registered(walkKilled.get()));
    // The world runs on after this, so a pointer still held by the registry or the queue would be
    // used after the free.
    walkKilled.reset();
    // 42 frames, enough for the delay of 35.
    seconds(1.2);
    EXPECT_EQ(door->actions, 2);
    EXPECT_FALSE(registered(taskKilled.get()));
    taskKilled.reset();
    frame(10);
    EXPECT_EQ(door->actions, 2);
}

} // namespace
