// Action triggers, action chains, task timers and scene starters.
#include "LevelLogicFixture.h"

#include "game/core/Art.h"
#include "game/effects/EffectSpark.h"
#include "game/interfaces/IScenePlayer.h"
#include "game/invisible/ActionChain.h"
#include "game/invisible/ActionTrigger.h"
#include "game/invisible/Script.h"
#include "game/invisible/StaticTask.h"
#include "game/objects/PlayerPart.h"
#include "game/objects/Rock.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A world object that records its destruction.
class Breakable : public BasicObject {
public:
    int deadBodies = 0;
    void update() override {}
    // Counts calls, so a test can tell one destruction from a repeated one.
    void makeDeadBody() override { ++deadBodies; }
};

// A scene player that keeps the scenes asked for and their completions.
class HeldScenes : public IScenePlayer {
public:
    std::vector<std::string> ids;
    // Holds only the scenes still open for the test to close. When closeAtOnce is set, ids grows
    // and this does not, so the indexes of the two match only while it stays false.
    std::vector<std::function<void()>> closes;
    bool closeAtOnce = false; // as for a scene that cannot be played
    // With closeAtOnce the completion runs before play() returns, that is, while the caller is
    // still in the middle of starting the scene.
    void play(const std::string& id, std::function<void()> onClose) override {
        ids.push_back(id);
        if (closeAtOnce)
            onClose();
        else
            closes.push_back(std::move(onClose));
    }
};

class ActionObjectsTest : public LevelLogicTest {
protected:
    void SetUp() override {
        LevelLogicTest::SetUp();
        // The rocks made by these tests need an animation cached under this key; the base set-up
        // comes first.
        cache._cachedAnimations.setValue(Art::ROCK, standIn(22, Art::ROCK));
    }
    void TearDown() override {
        // The pointer may still name a HeldScenes local to the test, which no longer exists by
        // now, so it is cleared before the base tears down the world.
        IScenePlayer::current = nullptr;
        LevelLogicTest::TearDown();
    }
    // The fields are filled in before create(), and the alias "act" is what callAction looks up.
    // With the default delay of 0 the action happens inside that call.
    ActionTrigger* trigger(uint32_t kind, VorBody* body, double delay = 0) {
        auto* t = make<ActionTrigger>(300, 300);
        t->setAlias("act");
        t->kind = kind;
        t->targetBody = body;
        t->delay = delay;
        t->create();
        return t;
    }
    // Sparks of earlier calls may still be alive, so tests compare the count before and after a
    // call.
    int pinkSparks() const { return alive<EffectSpark>(world->frontEffectsGroup, std::string(EffectSpark::PINK)); }
};

// A kind acts only on a fitting target: DESTROY_BODY kills the rock, BREAK_ROCK sets it free,
// DESTROY_OBJECT breaks the Breakable. With a null target, a wrong one or the unknown kind 0
// nothing is harmed, but the callback still runs and the trigger still leaves.
TEST_F(ActionObjectsTest, AnActionTriggerActsOnItsKindOfTargetOnlyThenCallsBackAndLeaves) {
    enum Target { ROCK, BREAKABLE, NONE };
    struct Case {
        uint32_t kind;
        Target target;
        bool killed, dropped, broken;
    } cases[] = {
        {ActionTrigger::DESTROY_BODY, ROCK, true, false, false},
        {ActionTrigger::DESTROY_BODY, NONE, false, false, false},
        {ActionTrigger::DESTROY_OBJECT, BREAKABLE, false, false, true},
        {ActionTrigger::BREAK_ROCK, ROCK, false, true, false},
        {ActionTrigger::BREAK_ROCK, BREAKABLE, false, false, false},
        {0, ROCK, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " on " + std::to_string(c.target));
        Rock* rock = Rock::make(7, 300, 200);
        // The rock is held at first, so canMove() turning true shows that BREAK_ROCK let it go.
        rock->setCanMove(false);
        Breakable breakable;
        VorBody* body = c.target == ROCK ? static_cast<VorBody*>(rock)
                        : c.target == BREAKABLE ? static_cast<VorBody*>(&breakable)
                                                : nullptr;
        ActionTrigger* t = trigger(c.kind, body);
        bool calledBack = false;
        world->objects->callAction("act", [&] { calledBack = true; });
        EXPECT_EQ(!rock->exists, c.killed);
        EXPECT_EQ(rock->canMove(), c.dropped);
        EXPECT_EQ(breakable.deadBodies, c.broken ? 1 : 0);
        EXPECT_TRUE(calledBack);
        EXPECT_FALSE(registered(t));
        // Removes the rock before the next case. After DESTROY_BODY it is already dead, so this is
        // a second kill of the same object.
        rock->kill();
    }
}

TEST_F(ActionObjectsTest, ADelayedActionActsAfterItsRealDelayOnceAndAfterARestartNot) {
    Rock* rock = Rock::make(7, 300, 200);
    ActionTrigger* t = trigger(ActionTrigger::DESTROY_BODY, rock, 1.5);
    t->effect = "no such effect"; // reported, not thrown
    world->objects->callAction("act");
    EXPECT_TRUE(rock->exists);
    const double from = world->elapsedTime;
    framesUntil([&] { return !rock->exists; }, 100);
    // The tolerance is one and a half frames at 35 a second, as the action can only fall on a
    // frame.
    EXPECT_NEAR(world->elapsedTime - from, 1.5, 1.5 / 35);
    EXPECT_FALSE(registered(t));
    // The unknown effect is reported once and does not keep the body from being destroyed.
    EXPECT_EQ(lines(2).size(), 1u);
    EXPECT_FALSE(world->objects->callAction("act")) << "it acts once";

    Rock* other = Rock::make(7, 500, 200);
    ActionTrigger* late = trigger(ActionTrigger::DESTROY_BODY, other, 1);
    late->action();
    // Raising the world's ID is what a restart amounts to for a waiting action. The 50 frames that
    // follow are about 1.4 s, well past the delay of 1 s, so the rock survives because the action
    // was dropped and not because it is still waiting.
    ++world->ID;
    frame(50);
    EXPECT_TRUE(other->exists);
    EXPECT_TRUE(registered(late)) << "the act stops, the trigger stays";
}

TEST_F(ActionObjectsTest, ACallsWithinTheDelayRelayOnceAtTheDelayAfterTheLastButAlwaysMakeTheEffect) {
    CallTarget* next = target("next");
    auto* chain = make<ActionChain>(300, 300);
    chain->setAlias("chain");
    chain->targetAlias = "next";
    chain->delay = 1;
    chain->makeEffect = ActionChain::BG_ELECTRO_SHOCK;
    chain->create();
    int calledBack = 0;
    double lastCall = 0;
    // The calls come 10 frames apart and the delay lasts 35, so each one arrives while the
    // previous is waiting and puts the relay off again.
    for (int i = 0; i < 3; ++i) {
        lastCall = world->elapsedTime;
        const int before = pinkSparks();
        world->objects->callAction("chain", [&] { ++calledBack; });
        EXPECT_EQ(pinkSparks() - before, 2) << "two sparks at every call";
        frame(10);
    }
    framesUntil([&] { return next->actions > 0; }, 60);
    EXPECT_EQ(next->actions, 1);
    // A relay timed from the second call would come 10 frames, about 0.29 s, too early, far
    // outside this tolerance of about 0.07 s.
    EXPECT_NEAR(next->actionTimes[0] - lastCall, 1, 2.5 / 35);
    // Three callbacks were handed over but only one runs, as the calls were merged into one relay.
    EXPECT_EQ(calledBack, 1);
    frame(60);
    EXPECT_EQ(next->actions, 1);
    EXPECT_TRUE(registered(chain)) << "a chain stays for further calls";

    // Without a delay nothing is merged: three calls give three relays and three callbacks, and
    // both counters go from 1 to 4.
    chain->delay = 0;
    for (int i = 0; i < 3; ++i)
        chain->action([&] { ++calledBack; });
    EXPECT_EQ(next->actions, 4);
    EXPECT_EQ(calledBack, 4);

    chain->delay = 1;
    chain->action([&] { ++calledBack; });
    chain->kill(); // drops the waiting relay
    frame(60);
    EXPECT_EQ(next->actions, 4);
    EXPECT_EQ(calledBack, 4);
}

TEST_F(ActionObjectsTest, APlayerRagdollChainLaysAGreyHelmetedRagdollThatDoesNotFade) {
    auto* chain = make<ActionChain>(300, 400);
    chain->makeEffect = ActionChain::PLAYER_RAGDOLL;
    // Called directly, with no alias, target or create(), so the effect is all there is to see.
    chain->action();
    std::vector<PlayerPart*> parts;
    // The group can also hold other kinds of objects and dead ones, hence the cast and the test of
    // exists.
    for (VorObject* o : world->objectsGroup.members)
        if (auto* p = dynamic_cast<PlayerPart*>(o); p && p->exists) parts.push_back(p);
    ASSERT_EQ(parts.size(), 6u) << "no backpack";
    for (PlayerPart* p : parts)
        EXPECT_FALSE(p->autoKill);
    PlayerPart::Look look;
    look.suit = Player::GRAY;
    look.helmet = Player::HELMET;
    std::vector<int32_t> frames;
    for (PlayerPart* p : parts)
        frames.push_back(p->currentFrame);
    // Frames are searched for in the whole list, so the order in which the parts were laid does
    // not matter.
    for (uint32_t slot : {PlayerPart::HEAD, PlayerPart::BODY, PlayerPart::LEG_LEFT})
        EXPECT_NE(std::find(frames.begin(), frames.end(), PlayerPart::frameOf(slot, look)), frames.end()) << slot;
}

TEST_F(ActionObjectsTest, ATaskTimerCallsItsStepsInTurnStopsAfterThePassAndWaitsTheFirstDelayWhenStartedAgain) {
    std::vector<CallTarget*> steps;
    auto* timer = make<StaticTask>(0, 0, 10, 10);
    timer->setAlias("timer");
    // The first delay of 5 s is skipped on the first start, so the steps fall at about 0, 1, 2 and
    // 3 s. It counts only when the timer is started again.
    const double delays[] = {5, 1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        steps.push_back(target("step" + std::to_string(i + 1)));
        timer->addTask("step" + std::to_string(i + 1), delays[i]);
    }
    world->objects->add(timer);
    const double start = world->elapsedTime;
    timer->setEnable(true);
    frame(5 * 35);
    std::vector<double> times;
    for (CallTarget* s : steps) {
        ASSERT_EQ(s->actions, 1);
        times.push_back(s->actionTimes[0] - start);
    }
    EXPECT_NEAR(times[0], 0, 1.5 / 35) << "at the first update";
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 1, 1.5 / 35) << i;
    // The counts alone would not show a timer that began a new pass: its first step would come 5 s
    // after the last, at about 8 s, beyond the 5 s run here.
    EXPECT_FALSE(timer->enable());

    const double again = world->elapsedTime;
    world->objects->callAction("timer");
    framesUntil([&] { return steps[0]->actions == 2; }, 300);
    EXPECT_NEAR(steps[0]->actionTimes[1] - again, 5, 1.5 / 35);

    // Paused for two seconds between steps 1 and 2, it resumes where it was.
    world->objects->callChangeState("timer");
    // Two seconds, twice the delay of step 2, so the step would have come if the timer were still
    // running.
    frame(70);
    EXPECT_EQ(steps[1]->actions, 1);
    world->objects->callChangeState("timer");
    const double resumed = world->elapsedTime;
    framesUntil([&] { return steps[1]->actions == 2; }, 100);
    // The pause began in the frame of step 1, so nearly the whole delay of 1 s was left on
    // resuming.
    EXPECT_NEAR(steps[1]->actionTimes[1] - resumed, 1, 1.5 / 35);
}

TEST_F(ActionObjectsTest, AScriptCalledTwicePlaysOneSceneAndGivesTheControlBackWhenItCloses) {
    HeldScenes scenes;
    IScenePlayer::current = &scenes;
    auto* script = make<Script>(0, 0, 10, 10);
    script->setAlias("intro");
    script->scriptName = "level1_intro";
    script->create();
    world->objects->callAction("intro");
    world->objects->callAction("intro");
    // The second call finds the scene already running and starts nothing. The script keeps the
    // hero locked and stays registered until the scene's completion is called by hand below.
    EXPECT_EQ(scenes.ids, std::vector<std::string>{"level1_intro"});
    EXPECT_FALSE(hero->isControlled);
    EXPECT_TRUE(world->isCutScene);
    EXPECT_TRUE(registered(script));
    scenes.closes[0]();
    EXPECT_TRUE(hero->isControlled);
    EXPECT_FALSE(world->isCutScene);
    EXPECT_FALSE(registered(script));
}

// Covers a player that closes at once and no player at all. In the first case the completion runs
// inside play(), so a script that took control away after that call would never give it back. Both
// rounds share one hero and world, so the second also relies on the first having restored them.
TEST_F(ActionObjectsTest, AScriptWhoseSceneCannotPlayNeverLocksTheHeroOut) {
    HeldScenes scenes;
    scenes.closeAtOnce = true;
    for (IScenePlayer* player : {static_cast<IScenePlayer*>(&scenes), static_cast<IScenePlayer*>(nullptr)}) {
        IScenePlayer::current = player;
        auto* script = make<Script>(0, 0, 10, 10);
        script->scriptName = "missing";
        script->create();
        script->action();
        EXPECT_TRUE(hero->isControlled);
        EXPECT_FALSE(world->isCutScene);
        EXPECT_FALSE(registered(script));
    }
}

} // namespace
