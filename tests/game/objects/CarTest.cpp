// The armed car on a floor with the hero beside it: boarding by the use key within reach,
// the quiet 0.4 s before the engine, the use key locked for a second, leaving above the car
// by its angle, driving, the turret's rate and rounds, damage and its frames, flip death and
// fatal landing, the debris, and the pool across boardings.
#include "VehiclesFixture.h"

#include "game/controllers/BodyController.h"
#include "game/core/Camera.h"
#include "game/core/Kind.h"
#include "game/core/PlayerController.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/Car.h"
#include "game/objects/CarPart.h"
#include "game/objects/Player.h"
#include "game/objects/TransportWheel.h"
#include "game/objects/Trolley.h"
#include "game/objects/TrolleyPart.h"
#include "game/support/HeroLooks.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/utils/VorKeyboard.h"

#include <cmath>
#include <numbers>

namespace {

// The heads-up display's big bar calls, counted.
class BarGui : public doubles::RecordingGui {
public:
    // Every show is kept in call order, so a test can check how often the bar came up as well as
    // the text. Neither override passes its call on to the base class.
    std::vector<std::string> captions;
    int barHides = 0;
    void showBigBar(const std::string& caption) override { captions.push_back(caption); }
    void hideBigBar() override { ++barHides; }
};

class CarTest : public VehiclesTest {
protected:
    // The base scene comes first, since the models, cache and world used below belong to it. Art
    // and controls are in place before the hero and the car are made, and the floor before
    // anything can fall.
    void SetUp() override {
        VehiclesTest::SetUp();
        looks.install();
        models.add(ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_BODY);
        for (const char* key : {Art::BULLET})
            cache._cachedAnimations.setValue(key, standIn(3, key));
        // The tests press W, S, A, D and E by name, so they depend on the default bindings.
        controls.resetByDefaults();
        G::controls = &controls;
        G::gameGui = &bars;
        floorAt(500);
        world->start();
        // The hero starts 200 px left of the car, well outside its reach, so boarding happens just
        // where a test asks for it.
        hero = Player::make(300, 470);
        world->player = hero;
        hero->updateEquipment();
        car = Car::make(500, 455);
        // The car is made at y 455 above the floor at 500 and needs these frames to settle on its
        // wheels before a test reads its position.
        frame(20);
    }
    // Presses a key for one frame, then lets it go.
    void tap(const char* name) {
        // The result of the lookup is dereferenced unchecked, so the name has to be one the
        // keyboard knows.
        const int32_t code = *VorKeyboard::keyCode(name);
        keys.keyDown(code);
        // The frame has to run while the key is down, otherwise the game would not see the press
        // at all.
        frame();
        keys.keyUp(code);
    }
    // Boards the car by the registry as the hero's use key does; the car he drives.
    Car* board() {
        // The key is used at the car's own centre, distance 0. The cast gives null when something
        // else took the action and the hero is still the player.
        world->objects->callDistanceAction(car->x, car->y);
        return dynamic_cast<Car*>(world->player);
    }
    // Boards and runs until the engine has started.
    Car* drive() {
        Car* c = board();
        // The engine delay of 0.4 s is about 14 frames, so the limit of 30 leaves ample room. The
        // condition reads the car, so boarding must have succeeded.
        frameUntil([c] { return c->isControlled; }, 30);
        return c;
    }
    // Dead pieces stay in the group as pool members with exists off, so both the type and the flag
    // are tested; the size of the group would count too many.
    int liveParts() const {
        int n = 0;
        for (VorObject* o : world->objectsGroup.members)
            n += dynamic_cast<CarPart*>(o) && o->exists;
        return n;
    }
    // Counts the filled slots of the body registry and passes over the null ones.
    int registered() const {
        int n = 0;
        for (BasicObject* b : world->bodies->members)
            n += b != nullptr;
        return n;
    }
    // Builds a contact by hand, so a test can deliver a landing without simulating it: the point
    // lies 30 px under the centre of a, and the velocity is 200 downward, y growing toward the
    // floor.
    static VorContact touching(BasicObject* a, BasicObject* b) {
        VorContact c;
        c.collider = a;
        c.collidee = b;
        c.position.setPoint(a->x, a->y + 30);
        c.velocity.setPoint(0, 200);
        return c;
    }

    doubles::HeroLooks looks;
    PlayerController controls;
    BarGui bars;
    Player* hero = nullptr;
    Car* car = nullptr;
    // Frame counts in these tests are seconds times 35; 0.4 s, for example, is 14 frames.
    static constexpr int SECOND = 35; // frames
};

// Checks the state of a car nobody has boarded. The marker, shadow and turret are separate
// sprites, so their offsets are measured from the car's settled position and not from where it was
// made.
TEST_F(CarTest, AnEmptyCarStandsWithItsMarkerAndSprites) {
    EXPECT_NEAR(car->y, 463, 4) << "resting on its wheels";
    EXPECT_TRUE(car->markerVisible());
    EXPECT_TRUE(car->marker()->playing());
    EXPECT_NEAR(car->marker()->x, car->x - 10, 1e-6);
    EXPECT_NEAR(car->marker()->y, car->y - 30, 1e-6);
    EXPECT_EQ(car->group, Kind::GROUP_BREAKABLE);
    EXPECT_FALSE(car->haveDriver);
    EXPECT_EQ(car->currentFrame, 1);
    EXPECT_TRUE(world->bgObjectsGroup.contains(car->shadow()));
    EXPECT_EQ(car->shadow()->blend, std::optional<std::string>("overlay"));
    EXPECT_DOUBLE_EQ(car->shadow()->alpha(), 0.5);
    EXPECT_EQ(car->shadow()->sortIndex, 2);
    EXPECT_EQ(car->back()->sortIndex, 3);
    EXPECT_NEAR(car->turret()->x, car->x - 36, 1) << "at its mount on the rear bed";
    EXPECT_NEAR(car->turret()->y, car->y - 39, 1);
    EXPECT_FALSE(car->frontLight()->visible);
    EXPECT_FALSE(car->backLight()->visible);
    EXPECT_EQ(car->wheelBack()->car, car);
    EXPECT_EQ(car->wheelBack()->currentAnimationName(), TransportWheel::CAR);
    EXPECT_EQ(car->distanceForAttack, 120);
    EXPECT_TRUE(world->objects->contains(car));
}

// The reach includes its limit: 31 px fails and 30 px boards. The failed try comes first, because
// a successful one replaces the player.
TEST_F(CarTest, TheUseKeyBoardsOnlyWithinThirtyPixelsOfTheCentre) {
    world->objects->callDistanceAction(car->x + 31, car->y);
    EXPECT_EQ(world->player, hero) << "31 px is out of reach";
    world->objects->callDistanceAction(car->x + 30, car->y);
    auto* driven = dynamic_cast<Car*>(world->player);
    ASSERT_NE(driven, nullptr);
    // Boarding swaps the empty car for a driven one, and the pool hands back the same object. That
    // is why the fixture's car pointer stays usable after boarding and after leaving.
    EXPECT_EQ(driven, car) << "the very car, reused from the pool";
    EXPECT_TRUE(driven->haveDriver);
    EXPECT_EQ(driven->group, Kind::GROUP_PLAYER);
    EXPECT_FALSE(driven->markerVisible());
    EXPECT_FALSE(hero->exists) << "the hero leaves the world";
    // The hero is out of the world but still referenced here, and the same object returns when the
    // car is left.
    EXPECT_EQ(G::player, hero);
    EXPECT_EQ(world->camera->mode(), Camera::MODE_CAR);
    EXPECT_EQ(plays("car_get"), 1);
    ASSERT_EQ(bars.captions.size(), 1u);
    EXPECT_EQ(bars.captions[0], "txt_car");
    for (VorBody* b : driven->driver()) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->exists);
        EXPECT_EQ(b->tag, int32_t(Kind::PLAYER_CAR_PART));
    }
}

// With suit 0 the head and body show frames 1 and 4, with suit 1 frames 2 and 5, with suit 2
// frames 3 and 6. The hands do not depend on the suit.
TEST_F(CarTest, TheDriversFramesFollowTheSuit) {
    // Head 1 + suit, body 4 + suit, front hand 7, back hand 8.
    for (uint32_t suit : {0u, 1u, 2u}) {
        // Made 700 px from the fixture's car so that the two do not touch, and killed before the
        // next suit is tried.
        Car* c = Car::make(1200, 455, 1, 0, true, suit);
        EXPECT_EQ(c->driver()[0]->currentFrame, 1 + suit);
        EXPECT_EQ(c->driver()[1]->currentFrame, 4 + suit);
        EXPECT_EQ(c->driver()[2]->currentFrame, 7);
        EXPECT_EQ(c->driver()[3]->currentFrame, 8);
        c->kill();
    }
}

// Key and button are held from before the first frame, so whatever the car ignores is ignored
// because of the delay and not for want of input.
TEST_F(CarTest, ForPointFourSecondsAfterBoardingTheCarTakesNoInput) {
    Car* c = board();
    keys.keyDown(*VorKeyboard::keyCode("W"));
    mouse.buttonDown();
    int quiet = 0;
    while (quiet < 30) {
        frame();
        ++quiet;
        // Leaves before the checks, because in the frame that hands over control the motor may
        // already obey the held key.
        if (c->isControlled) break;
        EXPECT_DOUBLE_EQ(c->motorBack()->motorSpeed(), 0) << quiet;
        EXPECT_FALSE(c->isUp);
        EXPECT_EQ(plays("attack_mp5"), 0) << "no shot before the engine";
    }
    // The tolerance is one and a half frames: with a delay of 0.4 s, 13, 14 or 15 quiet frames
    // pass.
    EXPECT_NEAR(quiet / double(SECOND), Car::ENGINE_DELAY, 1.5 / SECOND);
    EXPECT_EQ(plays("car_engine"), 1);
    frame(2);
    EXPECT_TRUE(c->isUp);
    EXPECT_DOUBLE_EQ(c->motorBack()->motorSpeed(), 8 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(c->motorFront()->maxMotorTorque(), 25);
    EXPECT_GE(plays("attack_mp5"), 1);
    EXPECT_TRUE(c->frontLight()->visible);
    EXPECT_TRUE(c->backLight()->visible);
}

// The engine starts about 0.4 s after boarding, so the first tap falls inside the locked second
// and the second tap, past 1.05 s, just outside it.
TEST_F(CarTest, TheUseKeyLeavesOnlyMoreThanASecondAfterBoarding) {
    Car* c = drive();
    tap("E");
    EXPECT_EQ(world->player, c) << "still within the first second";
    frameUntil([this, c] { return world->elapsedTime - c->entryTime() > 1.05; }, 2 * SECOND);
    tap("E");
    EXPECT_EQ(world->player, hero);
    EXPECT_TRUE(hero->exists);
    EXPECT_TRUE(hero->isControlled);
    EXPECT_FALSE(car->haveDriver);
    EXPECT_TRUE(car->exists) << "an empty car stands in its place";
    EXPECT_TRUE(car->markerVisible());
    EXPECT_EQ(world->camera->mode(), Camera::MODE_HERO);
    EXPECT_GE(bars.barHides, 1);
}

// The 40 px apply strictly between -300 and -100 degrees: -299 and -101 are in, both limits are
// out. The angle is compared as it stands, without wrapping, so 200 gives 20 although -160, the
// same attitude, lies inside the range.
TEST_F(CarTest, LeavingPutsTheHeroFortyOrTwentyPixelsAboveByTheAngle) {
    struct Case {
        double angle, above;
    } cases[] = {{-200, 40}, {-299, 40}, {-101, 40}, {-100, 20}, {-300, 20}, {200, 20}, {-50, 20}, {0, 20}};
    for (const Case& k : cases) {
        Car* c = drive();
        ASSERT_NE(c, nullptr);
        // Angle and velocity are set right before leaving with no frame between, so the physics
        // cannot change them first.
        c->angle = k.angle;
        c->velocity.setPoint(100, -50);
        const double cx = c->x, cy = c->y;
        // Called directly about 0.4 s after boarding, and it works: the lock of one second belongs
        // to the use key, not to the action itself.
        c->action();
        EXPECT_EQ(world->player, hero);
        EXPECT_NEAR(hero->x, cx, 1e-4) << k.angle;
        EXPECT_NEAR(hero->y, cy - k.above, 1e-4) << k.angle;
        EXPECT_DOUBLE_EQ(car->angle, k.angle) << "the empty car keeps the attitude";
        EXPECT_NEAR(car->getVelocity().x, 120, 1e-3) << "1.2 times the driven car's velocity";
        EXPECT_NEAR(car->getVelocity().y, -60, 1e-3);
        // The car left behind is tilted and moving, so each case starts over with a fresh car and
        // hero at their first places.
        car->kill();
        car = Car::make(500, 455);
        hero = Player::make(300, 470);
        world->player = hero;
        frame(3);
    }
}

// With all four keys held, the motor runs backward for S and the body turns for A. After the
// release one more frame is needed before the motor reads zero.
TEST_F(CarTest, DownWinsOverUpAndLeftOverRight) {
    Car* c = drive();
    for (const char* k : {"W", "S", "A", "D"})
        keys.keyDown(*VorKeyboard::keyCode(k));
    frame();
    EXPECT_DOUBLE_EQ(c->motorBack()->motorSpeed(), -8 * std::numbers::pi);
    // Taken after the first frame with the keys down, so the comparison covers the four frames
    // that follow.
    const double spin = c->getAngularVelocity();
    frame(4);
    EXPECT_LT(c->getAngularVelocity(), spin) << "turned counter-clockwise";
    for (const char* k : {"W", "S", "A", "D"})
        keys.keyUp(*VorKeyboard::keyCode(k));
    frame();
    EXPECT_DOUBLE_EQ(c->motorBack()->motorSpeed(), 0);
    EXPECT_DOUBLE_EQ(c->motorBack()->maxMotorTorque(), 1) << "an idle car rolls against a slight brake";
}

// 0.15 s is 5.25 frames, so a shot has to wait for the sixth. In 40 frames that leaves room for
// more than the five shots required.
TEST_F(CarTest, TheTurretFiresEveryPointFifteenSecondsWithRoundsOfPointSeven) {
    Car* c = drive();
    mouse.buttonDown();
    std::vector<int> shotFrames;
    std::vector<BasicBullet*> rounds;
    for (int f = 0; f < 40; ++f) {
        const int before = plays("attack_mp5");
        frame();
        if (plays("attack_mp5") > before) shotFrames.push_back(f);
        // Bullets are looked up after every frame, since one may be gone by the end of the loop;
        // each object is noted once however many frames it flies.
        for (VorObject* o : world->objectsGroup.members)
            if (auto* b = dynamic_cast<BasicBullet*>(o); b && b->exists)
                if (std::find(rounds.begin(), rounds.end(), b) == rounds.end()) rounds.push_back(b);
    }
    ASSERT_GE(shotFrames.size(), 5u);
    for (size_t i = 1; i < shotFrames.size(); ++i)
        EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], 6) << "0.15 s at 35 frames a second is the sixth frame";
    ASSERT_FALSE(rounds.empty());
    for (BasicBullet* b : rounds) {
        EXPECT_DOUBLE_EQ(b->damage, 0.7);
        EXPECT_FALSE(b->byPlayer) << "the turret's kills are not the hero's";
    }
    EXPECT_GT(c->shotInterval(), -0.1);
}

// Pointer at (100, -50): -26.57 becomes 333.43. At (-100, -50) the angle 206.57 gets 180 added and
// stays 386.57, so the sum is not wrapped back below 360.
TEST_F(CarTest, TheTurretFacesThePointerSide) {
    Car* c = drive();
    const VorPoint t = c->turret()->getScreenPosition();
    // Right of it the turret takes the angle as it is; left of it, mirrored, the angle + 180.
    struct Case {
        double dx, dy;
        double scale, angle;
    } cases[] = {{100, 50, 1, 26.57}, {100, -50, 1, 333.43}, {-100, 50, -1, 333.43}, {-100, -50, -1, 386.57}};
    for (const Case& k : cases) {
        // The pointer takes whole pixels, and the rounding turns the angle by a fraction of a
        // degree; hence the tolerance of 0.5.
        mouse.update(int32_t(std::lround(t.x + k.dx)), int32_t(std::lround(t.y + k.dy)), 0, 0);
        c->aimToMouse();
        EXPECT_DOUBLE_EQ(c->turret()->scale.x, k.scale) << k.dx << "," << k.dy;
        EXPECT_NEAR(c->turret()->angle, k.angle, 0.5) << k.dx << "," << k.dy;
    }
}

// Each 5 points lost from 20 move the picture one frame on, up to the fourth: 16 is still frame 1,
// 15 is frame 2, and zero or less stays at 4.
TEST_F(CarTest, DamageFramesFollowTheHealth) {
    struct Case {
        double health;
        uint32_t frame;
    } cases[] = {{20, 1}, {19.9, 1}, {16, 1}, {15, 2}, {10, 3}, {5, 4}, {0, 4}, {-3, 4}};
    for (const Case& k : cases) {
        car->health = k.health;
        car->updateVisualState();
        EXPECT_EQ(car->currentFrame, k.frame) << k.health;
    }
}

// A source of damage 3 at 45 px costs 2 points. Sources of zero or negative damage cost nothing,
// even at distance 0, where a plain division would be 0 / 0.
TEST_F(CarTest, BlastsDivideTheSourcesDamageByTheDistanceAndNeverGiveNaN) {
    struct Source : BasicObject {};
    Source s;
    struct Case {
        double damage, dx;
        double health;
    } cases[] = {{3, 45, 18}, {0, 45, 20}, {0, 0, 20}, {-5, 30, 20}};
    for (const Case& k : cases) {
        car->health = 20;
        s.damage = k.damage;
        s.setPosition(car->x + k.dx, car->y);
        EXPECT_FALSE(car->explode(&s, VorPoint(1, 1), VorPoint(car->x, car->y)));
        EXPECT_TRUE(std::isfinite(car->health));
        EXPECT_NEAR(car->health, k.health, 1e-9) << k.damage << " at " << k.dx;
    }
    // Positive damage at distance 0 is the other extreme: it must kill and still leave a finite
    // health.
    s.damage = 3;
    s.setPosition(car->x, car->y);
    EXPECT_TRUE(car->explode(&s, VorPoint(1, 1), VorPoint(car->x, car->y))) << "a lethal blast gives no push";
    EXPECT_TRUE(car->dead);
    EXPECT_TRUE(std::isfinite(car->health));
}

// The limit holds for both directions and is itself allowed: 100 is survived, -101 is not. The
// contact just marks the car dead; the pieces appear in the next update, so the registry is
// counted between the two.
TEST_F(CarTest, AFlipPastAHundredDegreesDestroysItIntoSevenRegisteredPieces) {
    Ground* other = floorAt(2000);
    car->angle = 100;
    car->addContact(touching(car, other));
    EXPECT_FALSE(car->dead) << "exactly 100 degrees is not a flip";
    car->angle = -101;
    car->addContact(touching(car, other));
    EXPECT_TRUE(car->dead);
    EXPECT_EQ(car->health, 0);
    const int before = registered();
    car->update();
    EXPECT_FALSE(car->exists);
    EXPECT_FALSE(car->wheelBack());
    EXPECT_EQ(liveParts(), 7);
    EXPECT_EQ(registered() - before, 7);
    EXPECT_EQ(plays("explosion_barrel"), 1);
    EXPECT_FALSE(world->objects->contains(car));
}

// Two updates are needed. The first swaps the driven car for an empty one without a marker and
// puts the critically hurt hero back; the second, on that empty car, makes the debris.
TEST_F(CarTest, AFlippedDrivenCarEjectsTheHeroWhoFallsApartAndExplodesAnUpdateLater) {
    Car* c = drive();
    c->angle = 150;
    c->addContact(touching(c, floorAt(2000)));
    c->update();
    EXPECT_EQ(world->player, hero);
    EXPECT_TRUE(hero->dead) << "critical damage";
    EXPECT_TRUE(hero->isCriticalDamage());
    EXPECT_TRUE(car->exists);
    EXPECT_FALSE(car->markerVisible());
    EXPECT_EQ(liveParts(), 0);
    car->update();
    EXPECT_FALSE(car->exists);
    EXPECT_EQ(liveParts(), 7);
}

// Three frames are far short of the 14 of the engine delay, so the blow of 50 against a health of
// 20 meets a car with a driver but without control.
TEST_F(CarTest, ACarBoardedWithinPointFourSecondsAndDestroyedEjectsTheHeroAllTheSame) {
    Car* c = board();
    frame(3);
    ASSERT_FALSE(c->isControlled);
    c->blow(VorPoint(0, 0), VorPoint(c->x, c->y), 50);
    frame();
    EXPECT_EQ(world->player, hero);
    EXPECT_TRUE(hero->isCriticalDamage());
}

// The wheel hands its contact on to the car it belongs to. The same contact is delivered twice, so
// the flag alone makes the difference.
TEST_F(CarTest, AFatalLandingKillsAtTheFirstGroundContactOfAWheel) {
    Ground* g = floorAt(2000);
    VorContact c = touching(car->wheelFront(), g);
    car->wheelFront()->addContact(c);
    EXPECT_FALSE(car->dead);
    car->fatalLanding = true;
    car->wheelFront()->addContact(c);
    EXPECT_TRUE(car->dead);
}

// No frame runs, so the bullet does not fly; each hit is delivered by hand. The stored force is
// replaced and not summed: a thirtieth of the velocity while the car lives, a tenth for the lethal
// hit.
TEST_F(CarTest, BulletsPushALivingCarAndLeaveTheLethalOnesForceToTheDebris) {
    BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, car->x - 300, car->y, 0, 1, 55, true);
    b->setDamage(0.7);
    const VorPoint v = b->getVelocity();
    car->bulletCollision(b, VorPoint(car->x, car->y));
    EXPECT_NEAR(car->health, 19.3, 1e-9);
    EXPECT_NEAR(car->hitForce().x, v.x / 30, 1e-6);
    b->setDamage(40);
    car->bulletCollision(b, VorPoint(car->x, car->y));
    EXPECT_TRUE(car->dead);
    EXPECT_NEAR(car->hitForce().x, v.x / 10, 1e-6);
}

// Pooled objects stay in their groups when dead, so a growing group means that something new was
// made. The first round fills the pools, and three more must leave both sizes alone.
TEST_F(CarTest, BoardingAndLeavingReuseTheCarsBodiesWheelsAndSprites) {
    auto sizes = [this] { return std::make_pair(world->fgObjectsGroup.size(), world->bgObjectsGroup.size()); };
    Car* c = drive();
    frame(40);
    c->action();
    const auto once = sizes();
    for (int i = 0; i < 3; ++i) {
        hero->setPosition(car->x, car->y);
        c = drive();
        frame(40);
        c->action();
    }
    EXPECT_EQ(sizes(), once) << "no new axles, wheels, driver bodies or sprites";
}

} // namespace

namespace {

TEST_F(CarTest, AnObjectRegisteredEarlierWithinItsOwnReachTakesTheUseKeyInstead) {
    // A trolley made before the car, its use point within reach of the place the key is pressed.
    car->kill();
    // The old car is killed first and a new one made after the trolley, which puts the trolley
    // ahead of it in the registry.
    Trolley* t = Trolley::make(500 - 25, 455 + 40);
    car = Car::make(500, 455);
    // The place is the car's own centre, so the car is as near as can be and still loses: the
    // order of registration decides, not the distance.
    world->objects->callDistanceAction(car->x, car->y);
    EXPECT_TRUE(t->isOn()) << "the first match acts";
    EXPECT_EQ(world->player, hero) << "the car is not boarded";
}

TEST_F(CarTest, WithTwentyFivePartsRegisteredTheCarsDebrisPushesOutTheTwoOldest) {
    // Five trolleys' debris far off: 25 registered pieces, the first the oldest.
    std::vector<TrolleyPart*> old;
    for (int i = 0; i < 5; ++i)
        for (TrolleyPart* p : TrolleyPart::make(-1500 + 200 * i, 100, 0))
            old.push_back(p);
    ASSERT_EQ(registered(), 25);
    car->blow(VorPoint(0, 0), VorPoint(car->x, car->y), 50);
    car->update();
    // 25 old pieces and 7 new ones would be 32; the registry holds 30, so two have to go.
    EXPECT_EQ(registered(), 30);
    EXPECT_FALSE(old[0]->exists) << "the oldest two are killed";
    EXPECT_FALSE(old[1]->exists);
    EXPECT_FALSE(world->bodies->contains(old[0]));
    EXPECT_TRUE(old[2]->exists);
    EXPECT_TRUE(world->bodies->contains(old[2]));
    EXPECT_EQ(liveParts(), 7);
}

} // namespace
