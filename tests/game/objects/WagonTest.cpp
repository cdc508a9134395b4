// The cart and the trailer on real ground: worn down by bullets, blows and blasts, burst into
// four jointed pieces that take the deciding hit's push, mirrored debris of a mirrored cart,
// and wagons handed out again by the pool with fresh wheels.
#include "WorldObjectsFixture.h"

#include "game/controllers/BodyController.h"
#include "game/controllers/JointController.h"
#include "game/core/Kind.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/Cart.h"
#include "game/objects/CartPart.h"
#include "game/objects/Ground.h"
#include "game/objects/Trailer.h"
#include "game/objects/TrailerPart.h"
#include "game/objects/TransportWheel.h"
#include "vorrel/physics/VorJoint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Puts carts and trailers on a real floor, hits them by calling bulletCollision, blow or explode
// directly, and then runs frames or a single world update. A lethal hit only marks the wagon dead;
// its next update bursts it. The tests therefore look once between the hit and the update, and
// again afterwards, when pieces() and registered() find what the burst left behind.
class WagonTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        for (const char* key : {Art::CART, Art::CART_WHEEL, Art::TRAILER_FRONT, Art::TRAILER_WHEEL,
                                Art::HELEVATOR_WHEEL})
            cache._cachedAnimations.setValue(key, standIn(1, key));
        // The parts clips need three frames, as the pieces of a burst come in varieties 1 to 3.
        for (const char* key : {Art::CART_PARTS, Art::TRAILER_PARTS})
            cache._cachedAnimations.setValue(key, standIn(3, key));
        for (const char* key : {ModelCollection::CART_BODY, ModelCollection::CART_RAGDOLL,
                                ModelCollection::TRAILER_BODY, ModelCollection::TRAILER_RAGDOLL})
            models.add(key, key);
        // Twenty seconds of silence at the mixer's rate, long enough that the sound is still
        // playing when a test asks about it a few calls later.
        sound->addSound("collision_barrel",
                        rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1, rt::Mixer::RATE));
        // The centre is at y = 520 and the height is 40, so the top lies at 500, and the floor
        // reaches from x = -400 to 1200. Wagons made at y = 470 start just above it.
        floor = Ground::make(Ground::RECT, 400, 520, 1600, 40);
        world->start();
    }

    struct Kind_ {
        const char* name;
        std::function<BasicWagon*(double, double, double, int32_t)> make;
        int32_t partTag;
        double push; // the deciding hit's force times this goes to the back part
    };
    // The lambdas give Cart::make and Trailer::make one signature, returning the common base. The
    // last argument is the facing, 1 or -1.
    static std::vector<Kind_> kinds() {
        return {{"cart", [](double x, double y, double a, int32_t s) -> BasicWagon* { return Cart::make(x, y, a, s); },
                 int32_t(Kind::CART_PART), 1},
                {"trailer",
                 [](double x, double y, double a, int32_t s) -> BasicWagon* { return Trailer::make(x, y, a, s); },
                 int32_t(Kind::TRAILER_PART), 2}};
    }
    // The tests hand this bullet to bulletCollision themselves, so where it starts doesn't matter;
    // its damage and its velocity do.
    BasicBullet* bullet(double damage) { return BasicBullet::make(BasicBullet::PISTOL, 0, 0, 0, 1, 40)->setDamage(damage); }
    // The existing pieces of the tag, in objects-group order.
    std::vector<BasicPart*> pieces(int32_t partTag) const {
        std::vector<BasicPart*> out;
        for (VorObject* o : world->objectsGroup.members)
            if (auto* p = dynamic_cast<BasicPart*>(o); p && p->exists && p->tag == partTag) out.push_back(p);
        return out;
    }
    // True when a live joint of strength 25 links the two bodies. Either body may be the joint's
    // first, so callers needn't know the order in which it was made.
    bool registered(VorBody* a, VorBody* b) const {
        for (const JointRecord& r : world->joints->members)
            if (r.joint && r.joint->hasJoint() && r.maxStrength == 25 &&
                ((r.joint->body1 == a && r.joint->body2 == b) || (r.joint->body1 == b && r.joint->body2 == a)))
                return true;
        return false;
    }
    Ground* floor = nullptr;
};

TEST_F(WagonTest, ABulletOfTheFullHealthBurstsTheWagonIntoFourJointedPiecesAndPushesTheBackPart) {
    for (const Kind_& k : kinds()) {
        SCOPED_TRACE(k.name);
        BasicWagon* w = k.make(400, 470, 0, 1);
        // Lets the wagon settle on its wheels before anything is measured.
        frame(20);
        ASSERT_TRUE(w->exists);
        TransportWheel* back = w->wheelBack();
        TransportWheel* front = w->wheelFront();
        ASSERT_TRUE(back && front && back->exists && front->exists);
        EXPECT_LT(back->x, w->x);
        EXPECT_GT(front->x, w->x);

        // Damage equal to the full health leaves exactly 0, the smallest hit that still kills.
        BasicBullet* b = bullet(BasicWagon::HEALTH);
        const VorPoint v = b->getVelocity();
        // With a bullet that hardly moves, the push checked below would be lost in the tolerance
        // and prove nothing.
        ASSERT_GT(std::abs(v.x), 100);
        w->bulletCollision(b, VorPoint(w->x + 10, w->y));
        EXPECT_TRUE(w->dead);
        EXPECT_TRUE(w->exists) << "the burst waits for the wagon's own update";
        EXPECT_TRUE(pieces(k.partTag).empty());

        // Silenced first, so that the sound heard after the update can only come from this burst
        // and not from an earlier one, such as the previous kind's.
        sound->stop("kill_object");
        world->update();
        EXPECT_TRUE(sound->isPlaying("kill_object"));
        EXPECT_FALSE(w->exists);
        EXPECT_FALSE(back->exists);
        EXPECT_FALSE(front->exists);
        std::vector<BasicPart*> p = pieces(k.partTag);
        ASSERT_EQ(p.size(), 4u);
        std::vector<uint32_t> varieties;
        for (BasicPart* piece : p) {
            varieties.push_back(piece->variety);
            EXPECT_TRUE(world->bodies->contains(piece));
        }
        // The order is part of the check: p[0] is the back part, p[1] the front part, and each has
        // one piece of variety 3 jointed to it. The joints make a chain: p[2], p[0], p[1], p[3].
        EXPECT_EQ(varieties, (std::vector<uint32_t>{1, 2, 3, 3}));
        EXPECT_TRUE(registered(p[0], p[1]));
        EXPECT_TRUE(registered(p[0], p[2]));
        EXPECT_TRUE(registered(p[1], p[3]));
        // The back part alone takes a hundredth of the bullet's velocity (the trailer's twice that).
        const VorPoint moved = p[0]->getVelocity();
        // Change of velocity is impulse over mass. With v.x = 1000 and a part of mass 2, the
        // cart's back part gets 0.01 * 1 * 1000 / 2 = 5 and the trailer's 0.01 * 2 * 1000 / 2 =
        // 10. The tolerance is a thousandth of the measured speed, plus a little for values near
        // zero.
        EXPECT_NEAR(moved.x, 0.01 * k.push * v.x / p[0]->mass(), 1e-3 * std::abs(moved.x) + 1e-6);
        EXPECT_NEAR(p[1]->getVelocity().x, 0, 1e-9);
        frame(10);
    }
    EXPECT_TRUE(stats.tracked.empty()) << "a burst wagon counts in no statistic";
}

TEST_F(WagonTest, ASurvivingBulletPushesTheWagonWithThreeHundredthsOfItsVelocity) {
    BasicWagon* w = Cart::make(400, 470, 0, 1);
    frame(20);
    // The wagon may still be moving a little after 20 frames, so the push is measured as a
    // difference.
    const VorPoint before = w->getVelocity();
    BasicBullet* b = bullet(1);
    const VorPoint v = b->getVelocity();
    w->bulletCollision(b, VorPoint(w->x, w->y));
    EXPECT_FALSE(w->dead);
    // The full health is 1.8, and a damage of 1 leaves 0.8.
    EXPECT_NEAR(w->health, 0.8, 1e-9);
    EXPECT_NEAR(w->getVelocity().x - before.x, 0.03 * v.x / w->mass(), 1e-3);
    // A second one of 0.8 leaves exactly nothing, which is dead.
    w->bulletCollision(bullet(0.8), VorPoint(w->x, w->y));
    EXPECT_TRUE(w->dead);
}

TEST_F(WagonTest, BlowsTakeTwoAndAHalfTimesTheirPowerAndPlayOneCollisionSoundAtATime) {
    struct Case {
        double power;
        bool dies;
    };
    // The limit is 1.8 / 2.5 = 0.72. A power of 0.71 takes 1.775 and leaves 0.025, while 0.72
    // takes all 1.8. NAN must not get into the health: every later comparison with it would be
    // false, and the wagon could never die.
    for (const Case& c : {Case{0.71, false}, Case{0.72, true}, Case{0, false}, Case{NAN, false}}) {
        SCOPED_TRACE(c.power);
        BasicWagon* w = Trailer::make(400, 470);
        frame(5);
        // The return value is false even for the blow that kills.
        EXPECT_FALSE(w->blow(VorPoint(0, -5), VorPoint(w->x, w->y), c.power));
        EXPECT_EQ(w->dead, c.dies);
        EXPECT_TRUE(std::isfinite(w->health));
        frame();
        EXPECT_EQ(w->exists, !c.dies);
        // A survivor is removed so that the next case's wagon isn't made on top of it.
        if (w->exists) w->kill();
        sound->stop("collision_barrel");
    }
    BasicWagon* w = Cart::make(400, 470);
    frame(5);
    const int before = plays("collision_barrel");
    w->blow(VorPoint(0, 0), VorPoint(w->x, w->y), 0.1);
    w->blow(VorPoint(0, 0), VorPoint(w->x, w->y), 0.1);
    EXPECT_TRUE(sound->isPlaying("collision_barrel"));
    // Had both blows started a sound there would be two plays. The bound allows one if there was
    // none before, and no increase if there was one already.
    EXPECT_LE(plays("collision_barrel"), std::max(before, 1)) << "the second blow waits for the first sound";
    // Each blow takes 0.1 * 2.5 = 0.25. The second one counts in full although it makes no sound.
    EXPECT_NEAR(w->health, 1.8 - 0.5, 1e-9);
}

TEST_F(WagonTest, ABlastDealsTheSourcesDamageOverTheDistanceInMetres) {
    struct Case {
        double damage, distance; // pixels between the centres
        bool handled;
        double health;
    };
    // 30 px make a metre. At 90 px a damage of 3 gives 3 / 3 = 1, and 1.8 - 1 = 0.8; at 30 px it
    // gives 3, and 1.8 - 3 = -1.2. At distance 0 the loss is 30, as if the centres were 0.1 m
    // apart, so nothing is divided by zero.
    const Case cases[] = {
        {0, 30, false, 1.8},  // a blast that carries no damage only pushes
        {3, 90, false, 0.8},  // 3 over 3 m
        {3, 30, true, -1.2},  // lethal: the blast gives no push
        {3, 0, true, -28.2},  // from the very centre: a finite amount
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        BasicWagon* w = Cart::make(400, 470);
        frame(2);
        BasicObject source;
        source.damage = c.damage;
        // Placed from the wagon's position after the two frames, so the distance is exact even if
        // it has sunk or rolled.
        source.x = w->x + c.distance;
        source.y = w->y;
        EXPECT_EQ(w->explode(&source, VorPoint(5, 0), VorPoint(w->x, w->y)), c.handled);
        EXPECT_NEAR(w->health, c.health, 1e-6);
        EXPECT_EQ(w->dead, c.handled);
        w->kill();
    }
}

TEST_F(WagonTest, AMirroredCartStandsAndBurstsMirrored) {
    BasicWagon* w = Cart::make(400, 470, 0, -1);
    frame(10);
    EXPECT_EQ(w->facing(), -1);
    EXPECT_GT(w->wheelBack()->x, w->x) << "the back wheel is on the right of a mirrored cart";
    // A damage of 2 is more than the 1.8 of health, so this one hit is enough.
    w->bulletCollision(bullet(2), VorPoint(w->x, w->y));
    world->update();
    std::vector<BasicPart*> p = pieces(int32_t(Kind::CART_PART));
    ASSERT_EQ(p.size(), 4u);
    for (BasicPart* piece : p)
        EXPECT_EQ(piece->scale.x, -1);
    EXPECT_GT(p[0]->x, 400) << "the back part lies on the right";
    EXPECT_LT(p[1]->x, 400);
}

TEST_F(WagonTest, ABurstWagonComesBackFromThePoolOnNewWheels) {
    BasicWagon* w = Cart::make(400, 470);
    frame(5);
    w->bulletCollision(bullet(2), VorPoint(w->x, w->y));
    frame(3);
    ASSERT_FALSE(w->exists);
    BasicWagon* again = Cart::make(600, 470);
    // The pool gives back the very same object, so the checks that follow show that make resets
    // whatever the burst changed: health, dead flag, wheels and joints.
    EXPECT_EQ(again, w);
    EXPECT_TRUE(again->exists);
    EXPECT_FALSE(again->dead);
    EXPECT_DOUBLE_EQ(again->health, BasicWagon::HEALTH);
    ASSERT_TRUE(again->wheelBack() && again->wheelFront());
    EXPECT_TRUE(again->wheelBack()->exists && again->wheelFront()->exists);
    ASSERT_TRUE(again->jointBack() && again->jointFront());
    // The pointer alone proves little, as a VorJoint may be there without holding a joint;
    // hasJoint() tells whether the wheel is really attached.
    EXPECT_TRUE(again->jointBack()->hasJoint() && again->jointFront()->hasJoint());
    frame(30);
    // It rests on its wheels: the body stays above the floor's top (500).
    EXPECT_LT(again->y, 490);
    // Wheels left turning or badly attached would let it roll off or topple; 5 px allows for
    // settling.
    EXPECT_NEAR(again->x, 600, 5);
}

} // namespace
