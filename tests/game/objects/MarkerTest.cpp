// Way points placed as objects, action and work markers, camera anchors and tutorial hints.
#include "LevelObjectsFixture.h"

#include "game/ai/Condition.h"
#include "game/controllers/WayController.h"
#include "game/core/Camera.h"
#include "game/core/Kind.h"
#include "game/objects/ActionMarker.h"
#include "game/objects/CameraAnchor.h"
#include "game/objects/EnemyFina.h"
#include "game/objects/Tutorial.h"
#include "game/objects/WayPoint.h"
#include "game/objects/WorkMarker.h"
#include "vorrel/VorCondition.h"
#include "vorrel/VorSprite.h"

#include <string>
#include <vector>

namespace {

// The companion standing where the test puts her, in her work animation or not.
class StandingFina : public EnemyFina {
public:
    // Both names use the same clip, since the tests care only which animation is current and not
    // how it looks. Build her after the fixture's SetUp, which caches what the base constructor
    // reads.
    StandingFina() {
        addAnimFromCache(Art::MARKER_USE, "stand", true);
        addAnimFromCache(Art::MARKER_USE, ANIMATION_WORK);
    }
    std::vector<std::string> routes;
    // Notes the alias before passing it on, so a test can see where she was sent while the real
    // routing still runs.
    void setWayPoint(const std::string& alias) override {
        routes.push_back(alias);
        EnemyFina::setWayPoint(alias);
    }
    // Writes x and y as well as calling setPosition, so the new place shows in them at once,
    // whatever setPosition itself updates.
    void place(double px, double py) {
        setPosition(px, py);
        x = px, y = py;
    }
    // A work marker makes progress only while ANIMATION_WORK is current, so this decides whether
    // her presence counts as work.
    void working(bool on) { switchAnimation(on ? ANIMATION_WORK : "stand"); }
};

// Adds the companion's model and clips to the level fixture so that a test body can build a
// StandingFina. The helpers turn conditions and routes into plain values that the assertions can
// compare and print.
class MarkerTest : public LevelObjectsTest {
protected:
    void SetUp() override {
        LevelObjectsTest::SetUp();
        // What the companion's construction reads: her body model and her clips.
        models.add(ModelCollection::ENEMY_MUTANT_BODY, ModelCollection::ENEMY_MUTANT_BODY);
        for (const char* k : {Art::FINA_ARM_STAND, Art::FINA_ARM_RUN, Art::FINA_ARM_WALK, Art::FINA_ARM_FIRE,
                              Art::FINA_ARM_JUMP, Art::FINA_ARM_ATTACK, Art::FINA_ARM_WORK, Art::FINA_ARM_HAND,
                              Art::FINA_HEAD, Art::FINA_HAIR})
            cache._cachedAnimations.setValue(k, standIn(4, k));
        world->start();
    }
    // Keeps order and repeats, so the comparisons also check that words are neither sorted nor
    // merged.
    static std::vector<uint32_t> codes(const VorCondition& c) {
        std::vector<uint32_t> out;
        for (auto code : c.list)
            out.push_back(uint32_t(code));
        return out;
    }
    // Compares without tolerance, which works because the expected points are whole-number
    // positions and offsets.
    static bool same(const VorPoint& a, const VorPoint& b) { return a.x == b.x && a.y == b.y; }
    std::vector<std::string> aliases(const std::vector<WayPoint*>& route) {
        std::vector<std::string> out;
        for (WayPoint* p : route)
            out.push_back(p->alias);
        return out;
    }
};

TEST_F(MarkerTest, FindWayOverPlacedWayPointsTakesTheFewestStepsAlongDirectedLinks) {
    // a - b - c - d in a row 100 apart; e is a small point hanging below c; f is far away.
    WayPoint* a = WayPoint::make("a", 0, 0);
    WayPoint::make("b", 100, 0);
    WayPoint* c = WayPoint::make("c", 200, 0);
    WayPoint* d = WayPoint::make("d", 300, 0);
    WayPoint* e = WayPoint::make("e", 200, 100);
    // Must be set before init, which binds the links. With 60, e does not reach c at a distance of
    // 100, while c, with the default radius of 120, still links to e. That makes the link one-way.
    e->linkRadius = 60;
    WayPoint* f = WayPoint::make("f", 900, 0);
    world->wayController->init();
    EXPECT_EQ(aliases(c->links), (std::vector<std::string>{"b", "d", "e"}));
    EXPECT_TRUE(e->links.empty());
    EXPECT_TRUE(f->links.empty());

    std::vector<WayPoint*> route;
    // The route holds both ends, the start first and the goal last.
    ASSERT_TRUE(world->wayController->findWay(a, d, route));
    EXPECT_EQ(aliases(route), (std::vector<std::string>{"a", "b", "c", "d"}));
    route.clear();
    // e -> c needs e among c's links (it is); c -> e needs c among e's (it is not).
    EXPECT_TRUE(world->wayController->findWay(e, a, route));
    EXPECT_EQ(aliases(route), (std::vector<std::string>{"e", "c", "b", "a"}));
    route.clear();
    // Both failed searches get an empty route and must leave it empty, with no half-built path in
    // it.
    EXPECT_FALSE(world->wayController->findWay(a, e, route));
    EXPECT_FALSE(world->wayController->findWay(a, f, route));
    EXPECT_TRUE(route.empty());
    // The spot is about 14 away from e and about 91 from c, so the nearer point wins.
    EXPECT_EQ(world->wayController->findCurrentPoint(190, 90), e);
    EXPECT_EQ(world->wayController->getWayPointWithAlias("d"), d);

    // A level load forgets and frees them; the next level builds new ones.
    world->clear();
    EXPECT_TRUE(world->wayController->wayPoints().empty());
}

TEST_F(MarkerTest, WayPointsLinkOnlyCloserThanTheirRadiusAndOnce) {
    WayPoint* a = WayPoint::make("a", 0, 0);
    WayPoint* b = WayPoint::make("b", 120, 0); // exactly the radius
    WayPoint::make("c", 0, 119);
    world->wayController->init();
    // The comparison is strict: c at 119 is linked, b at exactly 120 is not.
    EXPECT_EQ(aliases(a->links), std::vector<std::string>{"c"});
    // Only 10 away from a, so a second binding would certainly link it.
    WayPoint::make("late", 10, 0);
    world->wayController->init();
    EXPECT_EQ(aliases(a->links), std::vector<std::string>{"c"}); // bound once
    // The late point is 110 from b, within its radius. An empty list therefore does not make b
    // count as unbound: the second init leaves it alone too.
    EXPECT_TRUE(b->links.empty());
}

TEST_F(MarkerTest, MoveWordsGiveTheirCodesPerSideAndBreakOnlyWhenFighting) {
    struct Case {
        std::string text;
        int32_t direction;
        bool fight;
        std::vector<uint32_t> codes;
    };
    // The text goes into the right-hand property, which is read for direction -1; 1 reads the
    // left-hand one, empty here, and 0 reads neither. Words must match exactly, so a leading space
    // or a capital letter makes one unknown and it is skipped, as is an empty piece between
    // commas. Repeated words give repeated codes.
    const std::vector<Case> cases = {
        {"jump,walk", -1, false, {Condition::JUMP, Condition::SPECIAL_WALK}},
        {"jump,walk", 1, false, {}},
        {"jump,walk", 0, true, {}},
        {"break", -1, false, {}},
        {"break", -1, true, {Condition::CAN_BREAK}},
        {"jump, break", -1, true, {Condition::JUMP}},
        {"jump,jump,,walk", -1, false, {Condition::JUMP, Condition::JUMP, Condition::SPECIAL_WALK}},
        {"", -1, true, {}},
        {"Jump", -1, true, {}},
    };
    for (const Case& c : cases) {
        WayPoint* p = WayPoint::make("p", 0, 0);
        p->applyRightProp(c.text);
        VorCondition conditions;
        p->getProperties(c.direction, conditions, c.fight);
        EXPECT_EQ(codes(conditions), c.codes) << c.text << " " << c.direction;
    }
    WayPoint* left = WayPoint::make("l", 0, 0);
    left->applyLeftProp("break,jump");
    VorCondition conditions;
    // Direction 1 reads the left-hand property, and the codes come out in the order of the words.
    left->getProperties(1, conditions, true);
    EXPECT_EQ(codes(conditions), (std::vector<uint32_t>{Condition::CAN_BREAK, Condition::JUMP}));
}

TEST_F(MarkerTest, ADelayedActionMarkerVanishesFiresTwoSecondsLaterAndIgnoresAnotherCall) {
    ActionMarker* m = ActionMarker::make(300, 200);
    m->setAlias("mark1");
    m->targetAlias = "afterMark";
    m->delay = 2;
    CallTarget* after = target("afterMark");
    world->objects->callAction("mark1");
    EXPECT_FALSE(m->visible);
    frame(35);
    // One second into the delay. A call that restarted the wait would move the firing to about
    // three seconds, outside the two-frame tolerance below; one that fired at once would show in
    // the next check.
    world->objects->callAction("mark1");
    EXPECT_EQ(after->actions, 0);
    framesUntil([&] { return after->actions > 0; }, 200);
    ASSERT_EQ(after->actions, 1);
    EXPECT_NEAR(after->actionTimes[0], 2, 2.0 / 35 + 1e-9);
    EXPECT_FALSE(m->exists);
    EXPECT_FALSE(world->objects->contains(m));
    // Runs on long enough for a firing queued by the second call to show up.
    frame(100);
    EXPECT_EQ(after->actions, 1);

    ActionMarker* now = ActionMarker::make(300, 200);
    EXPECT_EQ(now, m); // pooled, its fields back to their defaults
    EXPECT_EQ(now->alias(), "null");
    EXPECT_EQ(now->delay, 0);
    now->targetAlias = "afterMark";
    // With no delay the target is reached inside the call itself, before any frame runs.
    now->action();
    EXPECT_EQ(after->actions, 2);
}

TEST_F(MarkerTest, APendingFiringNeverActsAfterARestartOrAClearedLevel) {
    CallTarget* after = target("afterMark");
    ActionMarker* restarted = ActionMarker::make(300, 200);
    restarted->targetAlias = "afterMark";
    restarted->delay = 1;
    restarted->action();
    // The marker is neither killed nor cleared, so its firing still falls due at frame 35 of the
    // 60. The changed ID alone must stop it.
    world->ID += 1; // the level was restarted meanwhile
    frame(60);
    EXPECT_EQ(after->actions, 0);

    ActionMarker* cleared = ActionMarker::make(300, 200);
    cleared->targetAlias = "afterMark";
    cleared->delay = 1;
    cleared->action();
    frame(5);
    world->clear();
    world->reset(0, 0);
    // Registers the target again after the clear, so that a surviving firing could find it by
    // alias. Without this, a count of zero might only mean that the target was gone.
    world->objects->add(after);
    frame(60);
    EXPECT_EQ(after->actions, 0);
}

TEST_F(MarkerTest, TheSpecialAbilityFadesAMarkerInOverOneSecond) {
    ActionMarker* m = ActionMarker::make(300, 200);
    m->setAlias("mark1");
    m->setAlpha(0);
    world->objects->callSpecialAbility("mark1");
    // 17 of 35 updates is just under half of the fade, hence the wide band around 0.5. Twenty more
    // make 37, past its end, where alpha must be exactly 1.
    frame(17);
    EXPECT_GT(m->alpha(), 0.3);
    EXPECT_LT(m->alpha(), 0.7);
    frame(20);
    EXPECT_DOUBLE_EQ(m->alpha(), 1);
    EXPECT_EQ(m->getActionDistance(), -1);
}

TEST_F(MarkerTest, AWorkMarkerCountsOnlyTheCompanionsWorkInsideItsSquare) {
    StandingFina fina;
    fina.setAlias("fina");
    fina.way.setWayPoint("routeGoal"); // no way points: only the destination is kept
    world->objects->add(&fina);
    CallTarget* after = target("afterWork");
    CallTarget* trigger = target("trigger1");
    WorkMarker* m = WorkMarker::make(500, 300);
    m->setAlias("work1");
    m->targetAlias = "afterWork";
    m->targetTrigger = "trigger1";
    m->totalProgress = 5;
    m->setAlpha(0);
    // The square reaches 60 to each side of the marker's centre: 500 - 60 = 440 and 500 + 60 =
    // 560.
    EXPECT_TRUE(same(m->leftTop(), VorPoint(440, 240)));
    EXPECT_TRUE(same(m->rightBottom(), VorPoint(560, 360)));
    frame(10);
    EXPECT_DOUBLE_EQ(m->progressBar()->alpha(), 0); // hidden marker, hidden bar
    EXPECT_FALSE(fina.workingMode());

    world->objects->callSpecialAbility("work1");
    // The border belongs to the square, so standing exactly on the corner puts her in working mode
    // within one frame.
    fina.place(560, 360); // on the square's corner
    fina.working(false);
    frame();
    EXPECT_TRUE(fina.workingMode());
    // Being inside is not enough: a hundred frames in the standing animation leave the progress at
    // zero.
    frame(100);
    EXPECT_DOUBLE_EQ(m->currentProgress(), 0); // not in her work animation
    fina.working(true);
    frame(35 * 5); // five seconds: half the work
    // Work adds 0.5 a second, so five seconds give 2.5 of the total of 5.
    EXPECT_NEAR(m->currentProgress(), 2.5, 0.05);
    EXPECT_NEAR(m->progressBar()->currentFrame, 5, 1);

    fina.place(700, 300); // she walks off: no more work, back to her route
    frame();
    EXPECT_FALSE(fina.workingMode());
    // The destination was set on fina.way directly, past the recording override, so this single
    // entry comes from the marker sending her back when she left.
    EXPECT_EQ(fina.routes, std::vector<std::string>{"routeGoal"});
    frame(50);
    // Progress made before she left is kept, neither lost nor continued while she is away.
    EXPECT_NEAR(m->currentProgress(), 2.5, 0.05);
    EXPECT_EQ(after->actions, 0);

    fina.place(500, 300);
    // She is still in her work animation, so the remaining 2.5 takes another five seconds, 175
    // frames. Had the progress been reset, it would take twice that.
    const int frames = framesUntil([&] { return after->actions > 0; }, 1000);
    EXPECT_NEAR(frames, 35 * 5, 3);
    // Finishing reaches two objects in different ways: the target gets action, the trigger gets
    // changeState.
    EXPECT_EQ(trigger->changes, 1);
    EXPECT_FALSE(fina.workingMode());
    EXPECT_FALSE(m->isActive());
    // The marker stops being active as soon as it fires but exists a little longer, until it has
    // faded to zero.
    framesUntil([&] { return !m->exists; }, 100);
    EXPECT_FALSE(m->exists);
    EXPECT_DOUBLE_EQ(m->alpha(), 0);
    // She lives on the test's stack and the world holds only her address. She must be unregistered
    // before the body ends, because the fixture's TearDown runs after she is destroyed.
    world->objects->remove(&fina);
}

TEST_F(MarkerTest, AWorkMarkerCalledByAliasFiresAtOnceAndAfterARestartNever) {
    CallTarget* after = target("afterWork");
    WorkMarker* m = WorkMarker::make(500, 300);
    m->setAlias("work1");
    m->targetAlias = "afterWork";
    world->objects->callAction("work1");
    EXPECT_EQ(after->actions, 1);
    // The marker has already fired, so the second call must not reach the target again, even with
    // no frame between the two.
    world->objects->callAction("work1");
    EXPECT_EQ(after->actions, 1);
    frame(40);
    EXPECT_FALSE(m->exists);
}

TEST_F(MarkerTest, TheCameraAnchorTakesTheCameraAndIsReachedOnlyAtItsPosition) {
    CameraAnchor* a = CameraAnchor::make(640, 220);
    a->setAlias("camView");
    CameraAnchor* b = CameraAnchor::make(640, 220);
    EXPECT_NE(a, b); // always new
    world->objects->setCameraFocus("camView", true);
    EXPECT_EQ(world->camera->getTarget(), a);
    EXPECT_EQ(a->getActionDistance(), 0);
    EXPECT_TRUE(same(a->getActionPoint(), VorPoint(640, 220)));
    frame(20);
    EXPECT_NEAR(a->y, 220, 1e-3); // immovable
    world->clear();
    // The clear frees the anchor, so from here on its pointer serves only as an address to look up
    // and must not be read through.
    EXPECT_FALSE(world->bgObjectsGroup.contains(a)); // never reused
    world->reset(0, 0);
    EXPECT_FALSE(world->objects->contains(a));
}

// Anchors are never reused, so each level load makes new ones: the old ones must not stay
// with the layer for the whole run, and the camera must not keep one that is gone.
TEST_F(MarkerTest, TheAnchorsOfAClearedLevelAreFreedAndTheCameraForgetsThem) {
    // The baseline is taken before any anchor is made, so the checks measure only what the loads
    // add and give back.
    const size_t owned = world->bgObjectsGroup.ownedCount();
    for (int load = 0; load < 4; ++load) {
        CameraAnchor* a = CameraAnchor::make(640, 220);
        a->setAlias("camView");
        CameraAnchor::make(900, 220);
        world->objects->setCameraFocus("camView", true);
        ASSERT_EQ(world->camera->getTarget(), a);
        EXPECT_EQ(world->bgObjectsGroup.ownedCount(), owned + 2) << load;
        world->clear();
        EXPECT_EQ(world->bgObjectsGroup.ownedCount(), owned) << load;
        EXPECT_EQ(world->retiredCount(), 0u);
        // A target left in place would point at a freed anchor, which the camera would follow on
        // the next load.
        EXPECT_EQ(world->camera->getTarget(), nullptr);
        world->reset(0, 0);
    }
}

// One killed in play stays whole until the world is cleared: a scene may still name it.
TEST_F(MarkerTest, AnAnchorKilledInPlayLivesUntilTheNextClear) {
    CameraAnchor* a = CameraAnchor::make(640, 220);
    a->kill();
    EXPECT_FALSE(world->bgObjectsGroup.contains(a));
    // kill takes the anchor out of the layer at once but moves it to the retired objects, which
    // the next clear frees. Until then its fields can still be read, as the check of x does.
    EXPECT_EQ(world->retiredCount(), 1u);
    EXPECT_FALSE(a->exists);
    EXPECT_NEAR(a->x, 640, 1e-9);
    world->clear();
    EXPECT_EQ(world->retiredCount(), 0u);
}

TEST_F(MarkerTest, AHeroControlsHintShowsTheBoundLettersAsCapFrames) {
    Tutorial* t = Tutorial::make(Tutorial::HERO_CONTROLS, 200, 100, true);
    // Asserted rather than expected, because the loops below index four caps.
    ASSERT_EQ(t->keys().size(), 4u);
    // Caps come in the order up, left, down, right. Their frames follow the rows of letters on the
    // keyboard: Q is 1, E is 3, F is 14, and I, J, K and L are 8, 17, 18 and 19.
    const std::vector<double> frames = {2, 11, 12, 13};
    const std::vector<VorPoint> at = {{200, 100}, {172, 126}, {200, 126}, {228, 126}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(t->keys()[i]->currentFrame, frames[i]) << i;
        EXPECT_TRUE(same(VorPoint(t->keys()[i]->x, t->keys()[i]->y), at[i])) << i;
        // A cap must hold its frame: if the clip played, it would move on to other letters.
        EXPECT_FALSE(t->keys()[i]->playing());
    }
    EXPECT_EQ(t->currentFrame, 1);

    controls.keyUp = "I";
    controls.keyLeft = "J";
    controls.keyDown = "K";
    controls.keyRight = "L";
    Tutorial* rebound = Tutorial::make(Tutorial::HERO_CONTROLS, 200, 100, true);
    EXPECT_NE(rebound, t);
    const std::vector<double> after = {8, 17, 18, 19};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(rebound->keys()[i]->currentFrame, after[i]) << i;
    EXPECT_EQ(t->keys()[0]->currentFrame, 2); // a hint made earlier keeps its caps
}

TEST_F(MarkerTest, HintsOfAClearedLevelAreMadeAgainFromTheDeadOnesWithFreshCaps) {
    // Level after level: the layer keeps as many hints as one level places, each with only
    // the caps of its new kind and the bindings of the moment.
    Tutorial* first = Tutorial::make(Tutorial::HERO_CONTROLS, 200, 100, true);
    Tutorial* second = Tutorial::make(Tutorial::USE_AIDKIT, 300, 100, false);
    second->setAlias("hint2");
    // Taken while both hints are in the layer; later levels must fill these same places and add
    // none.
    const size_t slots = world->frontEffectsGroup.members.size();
    for (int level = 0; level < 5; ++level) {
        world->clear();
        // Switching the binding from level to level shows that a reused hint reads it afresh: F
        // gives frame 14 on even levels, E gives 3 on odd ones.
        controls.keyAction = level % 2 ? "E" : "F";
        Tutorial* a = Tutorial::make(Tutorial::ACTION_KEY, 50, 60, level % 2 == 0);
        Tutorial* b = Tutorial::make(Tutorial::RELOAD_WEAPON, 70, 80, true);
        b->setAlias("hint2");
        // Which dead hint is taken first is left open; what counts is that both are reused and no
        // new one is made.
        EXPECT_TRUE((a == first && b == second) || (a == second && b == first)) << level;
        // One of the two objects began with four movement caps, so a single cap means that the old
        // ones were dropped on reuse.
        ASSERT_EQ(a->keys().size(), 1u) << level;
        EXPECT_EQ(a->keys()[0]->currentFrame, level % 2 ? 3 : 14) << level;
        EXPECT_TRUE(same(VorPoint(a->x, a->y), VorPoint(50, 60))) << level;
        EXPECT_DOUBLE_EQ(a->alpha(), level % 2 == 0 ? 1 : 0) << level;
        EXPECT_EQ(a->currentAnimationName(), Tutorial::ACTION_KEY) << level;
        EXPECT_TRUE(world->objects->contains(b)) << level;
    }
    EXPECT_EQ(world->frontEffectsGroup.members.size(), slots);
    // A live hint is never taken: a third one is new.
    Tutorial* third = Tutorial::make(Tutorial::EXPLORE_WORLD, 0, 0, true);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
}

TEST_F(MarkerTest, EveryHintKindHasItsCapsAndAnUnknownBindingShowsTheFirstLetter) {
    struct Case {
        const char* kind;
        std::vector<double> frames;
    };
    controls.keyAction = "E";
    controls.keyReloadWeapon = "R";
    controls.keyNextWeapon = "Q";
    // Not a letter, so it has no cap of its own and falls back to frame 1. The same frame for
    // SWITCH_WEAPON is a real match, since Q is the first cap.
    controls.keyUseAidkit = "?";
    const std::vector<Case> cases = {
        {Tutorial::ACTION_ELEVATOR, {3}}, {Tutorial::ACTION_KEY, {3}},      {Tutorial::ACTION_SHOP, {3}},
        {Tutorial::ACTION_WEAPON, {3}},   {Tutorial::HELP_FRIEND, {3}},     {Tutorial::EXPLORE_WORLD, {}},
        {Tutorial::MOUSE_CONTROLS, {}},   {Tutorial::CAR_CONTROLS, {2, 11, 12, 13}},
        {Tutorial::RELOAD_WEAPON, {4}},   {Tutorial::SWITCH_WEAPON, {1}},   {Tutorial::USE_AIDKIT, {1}},
    };
    for (const Case& c : cases) {
        Tutorial* t = Tutorial::make(c.kind, 0, 0, false);
        std::vector<double> got;
        for (const auto& k : t->keys())
            got.push_back(k->currentFrame);
        EXPECT_EQ(got, c.frames) << c.kind;
        EXPECT_EQ(t->currentAnimationName(), c.kind);
    }
    // An unknown kind is refused with an exception instead of giving a hint without a picture.
    EXPECT_THROW(Tutorial::make("noSuchHint", 0, 0, false), std::runtime_error);
}

TEST_F(MarkerTest, HintsFadeInOutAndInAgainInTurnAndARussianGameShowsFrameTwo) {
    Tutorial* t = Tutorial::make(Tutorial::USE_AIDKIT, 0, 0, false);
    t->setAlias("hint1");
    EXPECT_TRUE(world->objects->contains(t));
    EXPECT_DOUBLE_EQ(t->alpha(), 0);
    EXPECT_DOUBLE_EQ(t->keys()[0]->alpha(), 0);
    frame(20);
    EXPECT_DOUBLE_EQ(t->alpha(), 0); // never called: stays hidden, caps included
    // Three calls before any frame runs: the fades must queue up and play one after another, not
    // replace each other.
    for (int i = 0; i < 3; ++i)
        world->objects->callAction("hint1");
    std::vector<double> seen;
    for (int i = 0; i < 35; ++i) {
        frame();
        seen.push_back(t->alpha());
    }
    // Index 9 is the state after the tenth update, so the three fades end at indexes 9, 19 and 29.
    // The last five updates show that nothing follows them.
    EXPECT_DOUBLE_EQ(seen[9], 1);  // in over ten updates
    EXPECT_DOUBLE_EQ(seen[19], 0); // then out
    EXPECT_DOUBLE_EQ(seen[29], 1); // then in again
    EXPECT_DOUBLE_EQ(t->keys()[0]->alpha(), 1);
    EXPECT_TRUE(t->isVisible());

    G::lang = "ru";
    EXPECT_EQ(Tutorial::make(Tutorial::ACTION_KEY, 0, 0, true)->currentFrame, 2);
    // Only the Russian setting picks the second frame; German falls back to the first.
    G::lang = "de";
    EXPECT_EQ(Tutorial::make(Tutorial::ACTION_KEY, 0, 0, true)->currentFrame, 1);
    t->kill();
    // Killing a hint drops its caps and its registration together, so no cap is left behind and
    // its alias no longer finds it.
    EXPECT_TRUE(t->keys().empty());
    EXPECT_FALSE(world->objects->contains(t));
}

} // namespace
