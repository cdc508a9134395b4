// Vertical lifts: their stops, the button that sends them, the panels that follow them,
// the turn back under the hero, gears, sparks and sound, and the debris of a destroyed lift.
#include "MechanismsFixture.h"

#include "game/controllers/JointController.h"
#include "game/core/Kind.h"
#include "game/core/PlayerController.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/Button.h"
#include "game/objects/Ground.h"
#include "game/objects/Helevator.h"
#include "game/objects/TransportWheel.h"
#include "game/objects/Player.h"
#include "game/objects/Velevator.h"
#include "game/objects/VelevatorPart.h"
#include "game/effects/EffectSpark.h"
#include "game/support/HeroLooks.h"
#include "vorrel/VorSprite.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorMathTestHook.h"

#include <cmath>

namespace {

// Drives vertical and horizontal lifts through their switches, by alias, by a point near a control
// or by a direct call, and follows the result in joint limits, motor speed, position, gears,
// sparks and sound. A lift and its panel name each other as targets: the panel's action switches
// the lift, and the lift answers with a change of state that flips the panel. Times are given in
// seconds and turned into frames through SECOND. The random seed is set before the world starts,
// so each test draws the same numbers.
class LiftTest : public MechanismsTest {
protected:
    void SetUp() override {
        MechanismsTest::SetUp();
        VorMathTestHook::seed(23);
        world->start();
    }
    // Live sparks in the effects layers.
    int sparks() const {
        // The groups keep dead pooled objects too, so each spark adds its exists flag, 1 or 0, and
        // not simply 1.
        int n = 0;
        for (const VorGroup* g : {&world->effectsGroup, &world->frontEffectsGroup, &world->bgEffects})
            for (VorObject* o : g->members)
                if (auto* s = dynamic_cast<EffectSpark*>(o)) n += s->exists;
        return n;
    }
    static constexpr double SECOND = 35; // frames of one game second
};

TEST_F(LiftTest, TheStopsBecomeTheJointsTranslationLimits) {
    struct Case {
        double y, lower, upper;
        double jointLower, jointUpper;
    } cases[] = {
        {300, 300, 450, 0, 150},       // at its top stop
        {450, 300, 450, -150, 0},      // at its bottom stop
        {350, 300, 450, -50, 150},     // between: it may run 50 below the bottom stop
        {299.4, 299.2, 449.1, 0, 150}, // whole pixels, rounded up
    };
    // Limits are measured from where the lift is placed, so a lower stop of 300 seen from y 450
    // gives -150. In the third case the upper limit is the whole way between the stops, 450 - 300
    // = 150, and not the 100 that remain. In the fourth, 299.4, 299.2 and 449.1 become 300, 300
    // and 450.
    for (const Case& c : cases) {
        Velevator* v = Velevator::make(400, c.y, "up", c.lower, c.upper);
        EXPECT_DOUBLE_EQ(v->y, std::ceil(c.y));
        EXPECT_DOUBLE_EQ(v->joint()->lowerLimit(), c.jointLower) << c.y;
        EXPECT_DOUBLE_EQ(v->joint()->upperLimit(), c.jointUpper) << c.y;
        EXPECT_TRUE(v->joint()->hasJoint());
        EXPECT_DOUBLE_EQ(v->joint()->motorSpeed(), -3);
        v->kill();
    }
}

TEST_F(LiftTest, AButtonSendsTheLiftDownAtNinetyPixelsASecondAndItsPanelFlips) {
    Velevator* lift = Velevator::make(400, 300, "up", 300, 450);
    lift->setAlias("lift");
    lift->targetAlias = "panel";
    Button* panel = Button::make(Button::VELEVATOR_CONTROL, "up", 600, 400);
    panel->setAlias("panel");
    panel->targetAlias = "lift";
    frame(10);
    EXPECT_NEAR(lift->y, 300, 0.5) << "resting against its top stop";
    EXPECT_EQ(lift->control()->currentFrame, 1);

    // The point is 5 pixels from the panel, so the call reaches the panel first and the lift
    // through it. State 2 shows that the panel was flipped once; a second flip would have brought
    // it back to 1.
    world->objects->callDistanceAction(605, 400);
    EXPECT_EQ(lift->currentState, Velevator::STATE_DOWN);
    EXPECT_EQ(panel->currentState(), 2u) << "flipped by the lift's callChangeState";
    EXPECT_EQ(lift->control()->currentFrame, 2);
    EXPECT_EQ(plays("action_button"), 1);

    // The limit is int(2.5 * 35) = 87 frames. At 90 pixels a second the 150 pixels take about 1.7
    // s, or 58 frames, which leaves time to gather speed.
    double fastest = 0;
    int f = 0;
    while (lift->y < 449.5 && f < int(2.5 * SECOND))
        frame(), ++f, fastest = std::max(fastest, lift->getVelocity().y);
    EXPECT_LT(f, int(2.5 * SECOND)) << "at the bottom stop within 2.5 s";
    EXPECT_NEAR(fastest, 90, 2);
    EXPECT_TRUE(lift->gears()->reverse);
    // Gives the lift the few slow updates it needs before it stops its gears and sound.
    frame(10);
    EXPECT_NEAR(lift->y, 450, 1) << "held at its bottom stop";
    EXPECT_FALSE(lift->gears()->playing()) << "gears stop once it rests";
    EXPECT_FALSE(sound->isPlayingOn("action_elevator", lift));
}

TEST_F(LiftTest, GearsAndSoundRunWhileItMovesAndStopOnTheFourthSlowUpdate) {
    Velevator* lift = Velevator::make(400, 300, "down", 300, 450);
    // Placed at its top stop but set to go down, the lift starts by itself; the gears follow once
    // it is moving.
    int f = 0;
    while (!lift->gears()->playing() && f < 30)
        frame(), ++f;
    ASSERT_TRUE(lift->gears()->playing());
    EXPECT_TRUE(sound->isPlayingOn("action_elevator", lift));
    // Held still: four slow updates stop it, not three.
    lift->setCanMove(false);
    // update() is called directly, so no physics step comes between and each call is exactly one
    // slow update.
    for (int i = 0; i < 3; ++i) {
        lift->update();
        EXPECT_TRUE(lift->gears()->playing()) << "slow update " << i + 1;
    }
    lift->update();
    EXPECT_FALSE(lift->gears()->playing());
    EXPECT_FALSE(sound->isPlayingOn("action_elevator", lift));
}

TEST_F(LiftTest, SparksComeAtMostEveryZeroPointFourTwoSeconds) {
    Velevator* lift = Velevator::make(400, 300, "up", 300, 450);
    frame(2);
    const int before = sparks();
    lift->action();
    EXPECT_EQ(sparks(), before + 2);
    lift->action();
    lift->action();
    EXPECT_EQ(sparks(), before + 2) << "switching again within 0.42 s";
    lift->update();
    // int(0.45 * 35) = 15 frames, about 0.43 s, which is just over the pause of 0.42 s.
    frame(int(0.45 * SECOND));
    // Counted afresh, because the first sparks may have gone out meanwhile; no frame runs before
    // the next check, so the difference of 2 is exact.
    const int later = sparks();
    lift->action();
    EXPECT_EQ(sparks(), later + 2);
}

TEST_F(LiftTest, ANullTargetSwitchesWithoutTellingAnyoneAndAKilledLiftIgnoresCalls) {
    Velevator* lift = Velevator::make(400, 300, "up", 300, 450);
    lift->targetAlias = "null";
    lift->action();
    EXPECT_EQ(lift->currentState, Velevator::STATE_DOWN);
    EXPECT_TRUE(lines().empty());
    lift->kill();
    EXPECT_FALSE(world->objects->contains(lift));
    EXPECT_FALSE(lift->gears()->exists);
    // Whoever still holds the pointer can call a killed lift; its state must stay as it was.
    lift->action();
    lift->changeState();
    EXPECT_EQ(lift->currentState, Velevator::STATE_DOWN);
}

TEST_F(LiftTest, APooledLiftMadeAgainHasOneJointAndFreshSprites) {
    Velevator* lift = Velevator::make(400, 300, "up", 300, 450);
    lift->kill();
    Velevator* again = Velevator::make(200, 100, "down", 100, 200);
    ASSERT_EQ(again, lift);
    // 40 frames are about 1.1 s, enough at 90 pixels a second to pass y 150, so the new joint must
    // really be driving the lift. Sprites left over from the first life would raise the count of
    // parts above 3.
    frame(40);
    EXPECT_TRUE(again->joint()->hasJoint());
    EXPECT_NEAR(again->x, 200, 0.5);
    EXPECT_GT(again->y, 150);
    EXPECT_EQ(alive(world->bgObjectsGroup, int32_t(Kind::VELEVATOR_PART)), 3);
}

TEST_F(LiftTest, DestroyedItLeavesFourJoinedPiecesThatSparkWhenTornAndVanishUnderBullets) {
    Velevator* lift = Velevator::make(400, 300, "up", 300, 450);
    lift->setAlias("lift");
    const size_t joints = world->joints->size();
    world->objects->callSpecialAbility("lift");
    EXPECT_FALSE(lift->exists);
    EXPECT_FALSE(world->objects->contains(lift));
    EXPECT_EQ(plays("headshot_robot"), 1);
    std::vector<VelevatorPart*> parts;
    for (VorObject* o : world->objectsGroup.members)
        if (auto* p = dynamic_cast<VelevatorPart*>(o))
            if (p->exists) parts.push_back(p);
    // The group lists the pieces in the order they were added, which is what lets the indexes
    // below pick out the control, a gear and the body.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0]->variety, VelevatorPart::CONTROL) << "added control, gear1, gear2, body";
    EXPECT_EQ(parts[3]->variety, VelevatorPart::BODY);
    for (VelevatorPart* p : parts) {
        EXPECT_EQ(p->tag, int32_t(Kind::CAR_PART));
        EXPECT_EQ(p->currentFrame, p->variety);
    }
    // Four pieces need three joints to hang together; the count is taken against the number before
    // the blast.
    ASSERT_EQ(world->joints->size(), joints + 3);
    for (const JointRecord& r : world->joints->members)
        EXPECT_DOUBLE_EQ(r.maxStrength, 50);
    EXPECT_EQ(world->bodies->size(), 0u) << "not loose ragdoll bodies";

    // A torn joint: a spark, 0.08 s, a spark (once the sparks of the blast are out).
    frameUntil([&] { return sparks() == 0; }, 400);
    const int before = sparks();
    ASSERT_EQ(before, 0);
    // Called by hand in place of a real tear. The first spark comes with the next frame; the pause
    // of 0.08 s is 2.8 frames, so the second frame adds none and the four after it bring the
    // second spark.
    parts[1]->jointDies(nullptr);
    frame(1);
    EXPECT_EQ(sparks(), before + 1);
    frame(1);
    EXPECT_EQ(sparks(), before + 1) << "the pause";
    frame(4);
    EXPECT_EQ(sparks(), before + 2);

    // Damage adding up to 1 removes a piece, without a burst.
    VelevatorPart* gear = parts[2];
    // Two hits of 0.5 add up to exactly 1, the amount that removes a piece; after the first it
    // must still be there.
    BasicBullet* bullet = BasicBullet::make(1, 0, 0, 0, 1, 0, false)->setDamage(0.5);
    gear->bulletCollision(bullet, VorPoint(gear->x, gear->y));
    frame(1);
    EXPECT_TRUE(gear->exists);
    gear->bulletCollision(bullet, VorPoint(gear->x, gear->y));
    // Taken after the hit but before the frame that removes the piece. Older sparks may go out in
    // that frame, so the count may fall but must not rise.
    const int left = sparks();
    frame(1);
    EXPECT_FALSE(gear->exists);
    EXPECT_LE(sparks(), left) << "gone without a burst";
}

// Adds a hero standing under the lift. The floor is centred at y 520 and 40 high, so its top is at
// 500; the hero is made above it after his looks, body model and controls are in place, and 15
// frames let him settle.
class LiftWithHeroTest : public LiftTest {
protected:
    void SetUp() override {
        LiftTest::SetUp();
        looks.install();
        models.add(ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_BODY);
        controls.resetByDefaults();
        G::controls = &controls;
        Ground::make(Ground::RECT, 400, 520, 1600, 40);
        hero = Player::make(400, 470);
        world->player = hero;
        hero->updateEquipment();
        frame(15);
    }
    doubles::HeroLooks looks;
    PlayerController controls;
    Player* hero = nullptr;
};

TEST_F(LiftWithHeroTest, ComingDownOntoTheHeroItTurnsBackUpAndItsPanelFlips) {
    // The bottom stop is level with the floor's top, so the lift would have to pass through the
    // hero to reach it.
    Velevator* lift = Velevator::make(400, 300, "up", 300, 500);
    lift->setAlias("lift");
    lift->targetAlias = "panel";
    Button* panel = Button::make(Button::VELEVATOR_CONTROL, "up", 600, 400);
    panel->setAlias("panel");
    panel->targetAlias = "lift";
    frame(5);
    panel->action();
    ASSERT_EQ(lift->currentState, Velevator::STATE_DOWN);
    int f = frameUntil([&] { return lift->currentState == Velevator::STATE_UP; }, int(3 * SECOND));
    ASSERT_LT(f, int(3 * SECOND)) << "turned back on the hero";
    EXPECT_LT(lift->y, hero->y);
    EXPECT_EQ(panel->currentState(), 1u) << "down, then up again";
    // At 90 pixels a second, 2 s cover 180 pixels, enough for the way back from above the hero to
    // y 300.
    frame(int(2 * SECOND));
    EXPECT_NEAR(lift->y, 300, 1) << "back at its top stop";
    EXPECT_TRUE(hero->exists);
}

TEST_F(LiftWithHeroTest, GoingUpOrWithinASecondOfTheLastTurnTheHeroChangesNothing) {
    Velevator* lift = Velevator::make(hero->x, 300, "up", 300, 500);
    frame(5);
    VorContact c;
    c.collider = lift;
    c.collidee = hero;
    // The lift rests at its top stop, so the gears are started by hand and the contact arrives as
    // it would on a moving lift.
    lift->gears()->play();
    lift->addContact(c);
    EXPECT_EQ(lift->currentState, Velevator::STATE_UP) << "going up";
    // Written straight into the field, so neither the joint nor a panel is told and only the
    // answer to the contact is tested.
    lift->currentState = Velevator::STATE_DOWN;
    lift->addContact(c);
    EXPECT_EQ(lift->currentState, Velevator::STATE_UP) << "coming down: turned";
    lift->currentState = Velevator::STATE_DOWN;
    lift->addContact(c);
    EXPECT_EQ(lift->currentState, Velevator::STATE_DOWN) << "within the second";
    // int(1.1 * 35) = 38 frames, just over the second in which a further turn is refused.
    frame(int(1.1 * SECOND));
    lift->gears()->play();
    lift->addContact(c);
    EXPECT_EQ(lift->currentState, Velevator::STATE_UP);
    // Beside him by more than 60 pixels, or above him is not under him.
    lift->currentState = Velevator::STATE_DOWN;
    frame(int(1.1 * SECOND));
    lift->gears()->play();
    lift->setTransform(hero->x + 61, 300, 0);
    // No frame runs between, so x is set along with the body; 61 is the first whole pixel beyond
    // the limit of 60.
    lift->x = hero->x + 61;
    lift->addContact(c);
    EXPECT_EQ(lift->currentState, Velevator::STATE_DOWN);
}

} // namespace

namespace {

class HorizontalLiftTest : public LiftTest {
protected:
    void SetUp() override {
        LiftTest::SetUp();
        Ground::make(Ground::RECT, 400, 258, 1600, 8); // the rail: on it the wheel, under it the roof
    }
};

TEST_F(HorizontalLiftTest, RestsUntilSwitchedThenRunsToItsStopAndTheMotorHoldsIt) {
    Helevator* lift = Helevator::make(400, 300, "left", 200, 520);
    lift->setAlias("cabin");
    lift->targetAlias = "panel";
    SwitchTarget* panel = target("panel");
    ASSERT_NE(lift->wheel(), nullptr);
    EXPECT_EQ(lift->wheel()->layer, Universe::LAYER_BG_OBJECTS);
    EXPECT_TRUE(lift->joint()->hasJoint());
    EXPECT_EQ(lift->control()->currentFrame, 1);
    frame(20);
    EXPECT_NEAR(lift->x, 400, 3) << "at rest until switched";
    EXPECT_FALSE(lift->isMove());

    // The point lies 15 pixels left of the cabin's centre and 5 above it, near enough to work its
    // control. The switch turns the state over first, so a lift made with "left" sets off to the
    // right.
    world->objects->callDistanceAction(385, 295);
    EXPECT_EQ(lift->currentState, Helevator::STATE_RIGHT);
    EXPECT_EQ(panel->changes, 1);
    EXPECT_EQ(lift->control()->currentFrame, 2);
    EXPECT_EQ(plays("action_elevator"), 1);
    int f = frameUntil([&] { return !lift->isMove(); }, 400);
    ASSERT_LT(f, 400) << "reached its right stop";
    // The lift stops once it has passed its stop, so it comes to rest beyond 520, and holding is
    // measured from where it stopped.
    EXPECT_GT(lift->x, 520);
    EXPECT_DOUBLE_EQ(lift->joint()->motorSpeed(), 0);
    EXPECT_FALSE(sound->isPlayingOn("action_elevator", lift));
    const double stopped = lift->x;
    frame(20);
    EXPECT_NEAR(lift->x, stopped, 15) << "held by the motor";
}

TEST_F(HorizontalLiftTest, SwitchedWhileTravellingItReversesWithoutRestartingItsSound) {
    // The right stop is 220 pixels away, so after ten frames the lift is still on its way when it
    // is switched again.
    Helevator* lift = Helevator::make(400, 300, "left", 200, 620);
    lift->action();
    frame(10);
    ASSERT_TRUE(lift->isMove());
    lift->action();
    EXPECT_EQ(lift->currentState, Helevator::STATE_LEFT);
    EXPECT_DOUBLE_EQ(lift->joint()->motorSpeed(), -3);
    EXPECT_EQ(plays("action_elevator"), 1);
    EXPECT_EQ(plays("action_button"), 2);
}

TEST_F(HorizontalLiftTest, PlacedBeyondItsLeftStopAndSwitchedLeftItStopsOnItsFirstUpdate) {
    Helevator* lift = Helevator::make(400, 300, "right", 450, 620);
    // Switching turns "right" into left, but x 400 is already past the left stop at 450, so the
    // first update finds the trip finished and sets the motor to 0.
    lift->action();
    ASSERT_TRUE(lift->isMove());
    frame(1);
    EXPECT_FALSE(lift->isMove());
    EXPECT_DOUBLE_EQ(lift->joint()->motorSpeed(), 0);
}

TEST_F(HorizontalLiftTest, AWheelPartTheModelLacksIsNamedInTheError) {
    models.add(ModelCollection::VPULLOUT_PLATFORM_BODY, ModelCollection::VPULLOUT_PLATFORM_BODY);
    // Caught by hand because the message is checked too: it must name the part in quotes, so that
    // a faulty model can be traced.
    try {
        TransportWheel::makeFromModel(TransportWheel::HELEVATOR, "wheel",
                                      models.get(ModelCollection::VPULLOUT_PLATFORM_BODY), 0, 0);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"wheel\""), std::string::npos) << e.what();
    }
}

} // namespace
