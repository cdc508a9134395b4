// The object base: its three builders and their faults, layers, the filter of parts without
// a category, the contact rules (dust, cars, soft wheels), conveyor carriage, proxies and
// the burst of pieces shot apart.
#include "WorldObjectsFixture.h"

#include "game/core/Kind.h"
#include "game/effects/EffectAnimParticle.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectSpark.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BasicObject.h"
#include "game/objects/BasicPart.h"
#include "game/objects/BoxBig.h"
#include "game/objects/Ground.h"
#include "game/objects/PartOf.h"
#include "game/objects/SoftWheel.h"
#include "game/objects/Transporter.h"
#include "runtime/ClipData.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorShape.h"
#include "vorrel/physics/VorType.h"

#include <stdexcept>

namespace {

// A model with one body part that names no category, one that names its own, and a
// revolute joint limited to -10 and 40 degrees.
const char* const MODEL = R"svg(<svg xmlns="http://www.w3.org/2000/svg">
<rect data-kind="VorBox_com" data-p-alias="deck" data-p-collisionType="" data-p-collidesWith="" x="-30" y="-5" width="60" height="10" transform="translate(20 10)"/>
<rect data-kind="VorBox_com" data-p-alias="wheel" data-p-collisionType="wheel" data-p-collidesWith="ground" x="-5" y="-5" width="10" height="10" transform="translate(-20 0)"/>
<rect data-kind="VorRevoluteJoint_com" data-p-alias="hinge" data-p-enableLimit="true" data-p-lowerLimit="-10" data-p-upperLimit="40" x="-2" y="-2" width="4" height="4" transform="translate(5 0)"/>
</svg>)svg";

// The object base with its protected builders opened for the tests.
class Builder : public BasicObject {
public:
    using BasicObject::makeFromPart;
    using BasicObject::makeJointFromPart;
    using BasicObject::makeShapesFrom;
    using BasicObject::_allowDeathFromCar;
    using BasicObject::_allowDeathFromWheel;
    using BasicObject::_allowDust;
};

// A plain piece with its protected builder opened.
class Piece : public BasicPart {
public:
    using BasicPart::makeFromPart;
};

// The model is a member, and GoogleTest builds a new fixture for each test, so a mirrored offset
// that one test leaves in the model's shared shapes cannot reach the next. The vector owns the
// bodies made through bodyOf; tests hold plain pointers to them, good until the fixture goes.
class BasicObjectTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        model.makeFromClip(*rt::ClipData::parse(MODEL, "Test_mc.svg", "Test_mc"));
    }
    // Turns a fault into text that can be compared: the message of a std::runtime_error, or an
    // empty string when fn returns normally. An exception of another type is not caught here and
    // fails the calling test.
    std::string thrown(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }
    // A body of a category with its own mask, alive in the world.
    VorBody* bodyOf(const std::string& category, double x, double y) {
        auto b = std::make_unique<VorBody>();
        b->setShapes({std::make_shared<VorShape>()});
        b->setCollisionType(VorType(category));
        // The mask is the one Flag gives for the category, so the meeting is tested against the
        // partner's filter as the game defines it and not against one written for the test.
        b->setCollidesWithTypes(VorType(Flag::getCollidesWith(category)));
        b->setPosition(x, y);
        b->create();
        // Moving the unique_ptr leaves the body itself at its address, so pointers returned
        // earlier stay good when the vector grows.
        bodies.push_back(std::move(b));
        return bodies.back().get();
    }
    // Both sides must agree: a's category has to be in b's mask and b's category in a's. A part
    // whose mask is "ground" therefore fails against a player, whatever the player's own mask
    // says. The type pointers are dereferenced, so both bodies need their category and mask set
    // before the call.
    static bool meet(const VorBody& a, const VorBody& b) {
        return a.collisionType()->andType(*b.collidesWithTypes()) && b.collisionType()->andType(*a.collidesWithTypes());
    }
    VorModel model;
    std::vector<std::unique_ptr<VorBody>> bodies;
};

TEST_F(BasicObjectTest, BuildersNameTheModelAndThePartThatAreMissingAndHandOnNothing) {
    Builder b;
    // No model is set yet, so all three builders have to fail, each with a text that names the
    // part asked for. The texts are matched whole, so a change of wording in a builder breaks the
    // test.
    EXPECT_EQ(thrown([&] { b.makeFromPart("deck", 0, 0); }),
              "BasicObject::makeFromPart() - Model is not initialized (part \"deck\").");
    EXPECT_EQ(thrown([&] { b.makeShapesFrom({"deck"}); }),
              "BasicObject::makeShapesFrom() - Model is not initialized (parts asked for: \"deck\").");
    EXPECT_EQ(thrown([&] { b.makeJointFromPart("hinge", nullptr, nullptr, 0, 0); }),
              "Can not make part with alias \"hinge\". Model is not initialized.");
    b.setModel(&model, "Test_mc");
    // The message names makeShapesFrom although makeFromPart was called, and here the lone missing
    // part is a fault. The list below, in which one part of three is found, raises none.
    EXPECT_EQ(thrown([&] { b.makeFromPart("roof", 0, 0); }),
              "BasicObject::makeShapesFrom() - Model \"Test_mc\" part \"roof\" not found.");
    {
        // A part the model lacks keeps a default shape in its place, and is reported.
        std::vector<std::string> logs;
        // Keeps the messages of kind 2 and drops the rest, so other log output cannot disturb the
        // count of two below. The lambda refers to the local list of logs.
        VorG::logHandler = [&](const std::string& text, int kind) {
            if (kind == 2) logs.push_back(text);
        };
        std::vector<std::shared_ptr<VorShape>> shapes;
        // The result has one shape per name in the order asked, so "roof" and "mast" are at 0 and
        // 2 and the real "deck" is at 1.
        EXPECT_EQ(thrown([&] { shapes = b.makeShapesFrom({"roof", "deck", "mast"}); }), "");
        // Reset before the first ASSERT, which leaves the function when it fails: the handler
        // would otherwise outlive the local list it writes to. A runtime_error from the builder
        // cannot skip this line either, because thrown catches it.
        VorG::logHandler = nullptr;
        ASSERT_EQ(shapes.size(), 3u);
        for (size_t i : {0u, 2u}) {
            ASSERT_TRUE(shapes[i]);
            EXPECT_EQ(shapes[i]->kind(), VorShape::BOX);
            EXPECT_DOUBLE_EQ(shapes[i]->width(), 20);
            EXPECT_DOUBLE_EQ(shapes[i]->height(), 20);
            EXPECT_DOUBLE_EQ(shapes[i]->density(), 1);
            EXPECT_DOUBLE_EQ(shapes[i]->friction(), 0);
        }
        EXPECT_DOUBLE_EQ(shapes[1]->width(), 60); // the part that is there
        ASSERT_EQ(logs.size(), 2u);
        EXPECT_EQ(logs[0], "BasicObject::makeShapesFrom() - Model \"Test_mc\" has no part \"roof\"; a default shape "
                           "stands in for it.");
    }
    EXPECT_EQ(thrown([&] { b.makeJointFromPart("axle", nullptr, nullptr, 0, 0); }),
              "Can not make part with alias \"axle\". Model \"Test_mc\" has no such joint.");
    // A piece has a builder of its own with other texts. Its message for an unknown part does not
    // name the model, unlike the one of the object base.
    Piece p;
    EXPECT_EQ(thrown([&] { p.makeFromPart("deck", 0, 0); }),
              "Part with alias \"deck\" not found. Model is not initialized.");
    p.setModel(&model, "Test_mc");
    EXPECT_EQ(thrown([&] { p.makeFromPart("roof", 0, 0); }), "Part with alias \"roof\" not found.");
    // A model the catalogue lacks is named too.
    EXPECT_EQ(thrown([&] { b.setModel("NoSuchModel_mc"); }),
              "ModelCollection::get() - Model with \"NoSuchModel_mc\" not found.");
}

TEST_F(BasicObjectTest, APartWithoutACategoryMeetsHeroCreaturesObjectsRagdollsAndBullets) {
    Builder lift; // like a lift: no category of its own
    lift.setModel(&model, "Test_mc");
    // The 42 is the tag under which the body is asked for again at the end of the test; the wheel
    // gets 43 so that the two requests stay apart.
    VorBody* deck = lift.makeFromPart("deck", 100, 100, 0, 1, 42);
    ASSERT_NE(deck, nullptr);
    ASSERT_NE(deck->collisionType(), nullptr);
    ASSERT_NE(deck->collidesWithTypes(), nullptr);
    // The partners are 400 px away in x and y, which does not matter: meet compares categories and
    // masks and runs no physics.
    for (const char* other : {"player", "enemy", "object", "ragdoll", "bullet", "ebullet"})
        EXPECT_TRUE(meet(*deck, *bodyOf(other, 500, 500))) << other;
    // A part that names its own category keeps it.
    VorBody* wheel = lift.makeFromPart("wheel", 100, 100, 0, 1, 43);
    EXPECT_TRUE(wheel->collisionType()->andType(VorType("wheel")));
    EXPECT_FALSE(meet(*wheel, *bodyOf("player", 500, 500)));
    // The body stands where the part does, shape centred, and joins the objects layer once.
    EXPECT_NEAR(deck->x, 120, 1e-9);
    // The place asked for and the part's own transform add up: 100 + 20 = 120 in x and 100 + 10 =
    // 110 in y. The rectangle runs from -30 to 30 around its origin, hence a shape offset of 0.
    EXPECT_NEAR(deck->y, 110, 1e-9);
    EXPECT_DOUBLE_EQ(deck->shapes().front()->offset().x, 0);
    EXPECT_TRUE(world->objectsGroup.contains(deck));
    // Killed, it is handed out again for its tag.
    deck->kill();
    // The same pointer comes back although the position asked for is now 0, 0 and not 100, 100, so
    // the tag and part find the free body, not the place.
    EXPECT_EQ(lift.makeFromPart("deck", 0, 0, 0, 1, 42), deck);
}

TEST_F(BasicObjectTest, MirroredJointsSwapTheirLimitsAndAMissingBodyIsTheGround) {
    Builder b;
    b.setModel(&model, "Test_mc");
    VorBody* wheel = b.makeFromPart("wheel", 200, 100, 0, 1, 44);
    // A scale of -1 in x reverses the sense of rotation, so the limits are negated and also
    // exchanged: -10 to 40 becomes -40 to 10. Negating alone would give a lower limit of 10 above
    // an upper one of -40.
    VorJoint* j = b.makeJointFromPart("hinge", nullptr, wheel, 200, 100, 0, -1);
    EXPECT_DOUBLE_EQ(j->lowerLimit(), -40);
    EXPECT_DOUBLE_EQ(j->upperLimit(), 10);
    EXPECT_EQ(j->body1, nullptr); // the world's ground body
    EXPECT_EQ(j->body2, wheel);
    EXPECT_TRUE(j->hasJoint());
    // The hinge lies 5 to the right of the clip's origin, so mirrored about 200 it lies at 200 - 5
    // = 195.
    EXPECT_NEAR(j->x + j->offset.x, 195, 1e-9); // mirrored anchor
    // The wheel is now given as the first body and still ends up as body2: the missing body takes
    // the first place in both calls. The joint is not mirrored, so the limits stay as the model
    // has them.
    VorJoint* k = b.makeJointFromPart("hinge", wheel, nullptr, 200, 100);
    EXPECT_EQ(k->body1, nullptr);
    EXPECT_EQ(k->body2, wheel);
    EXPECT_DOUBLE_EQ(k->lowerLimit(), -10);
    EXPECT_DOUBLE_EQ(k->upperLimit(), 40);
    // makeShapesFrom without a scale keeps the mirrored offsets the shared part last took.
    VorPoint mirror(-1, 1);
    // The deck lies 20 to the right of the origin, so a scale of -1 in x makes its offset -20.
    // This call has to run before the next one, which reads back what it left in the shared shape.
    EXPECT_DOUBLE_EQ(b.makeShapesFrom({"deck"}, &mirror).front()->offset().x, -20);
    EXPECT_DOUBLE_EQ(b.makeShapesFrom({"deck"}).front()->offset().x, -20);
}

TEST_F(BasicObjectTest, AnObjectOfLayerZeroJoinsNoLayer) {
    BasicObject o;
    o.setShapes({std::make_shared<VorShape>()});
    o.create();
    // The object's layer was left as constructed, and create must not place it in one of these
    // three groups.
    for (VorGroup* g : {&world->bgEffects, &world->bgObjectsGroup, &world->objectsGroup})
        EXPECT_FALSE(g->contains(&o));
    // The object is a local of the test, so it is taken out of play while it is still alive and
    // not left to its destructor.
    o.kill();
}

TEST_F(BasicObjectTest, CarsAndSoftWheelsKillAboveTheirSpeedsAndOnlyOnce) {
    Builder crate;
    crate.tag = int32_t(Kind::BOX_BIG);
    crate._allowDeathFromCar = true;
    crate._allowDeathFromWheel = true;
    Builder car;
    car.tag = int32_t(Kind::CAR);
    // Differs from the contact speeds on purpose: the 7 expected below as the hit force shows that
    // the force is taken from the car's own velocity and not from the 200.5 of the contact.
    car.velocity.setPoint(7, 8);
    SoftWheel tyre;
    // Hands the crate a contact directly, with no physics step. The contact carries the speed that
    // is judged, and px differs between the fast hits so that the recorded hit point tells which
    // one killed.
    auto hit = [&](VorBody& other, double speed, double px) {
        VorContact c;
        c.collider = &other;
        c.collidee = &crate;
        c.velocity.setPoint(speed, 0);
        c.position.setPoint(px, 0);
        crate.addContact(c);
    };
    hit(car, 200, 1);
    EXPECT_FALSE(crate.dead); // exactly 200 does not kill
    // 450 is well above the car's limit of 200 and still does not kill, so a soft wheel is judged
    // by a limit of its own.
    hit(tyre, 450, 1);
    EXPECT_FALSE(crate.dead);
    hit(car, 200.5, 2);
    EXPECT_TRUE(crate.dead);
    EXPECT_DOUBLE_EQ(crate.hitPoint().x, 2);
    EXPECT_DOUBLE_EQ(crate.hitForce().x, 7);
    hit(car, 900, 3); // a second fast contact changes nothing
    EXPECT_DOUBLE_EQ(crate.hitPoint().x, 2);
    // A new object is needed because the crate is already dead. The limit for a soft wheel is
    // strict as well: 500 spares it and 501 kills.
    Builder other;
    other.tag = int32_t(Kind::BOX_BIG);
    other._allowDeathFromWheel = true;
    VorContact c;
    c.collider = &tyre;
    c.collidee = &other;
    c.velocity.setPoint(500, 0);
    other.addContact(c);
    EXPECT_FALSE(other.dead);
    c.velocity.setPoint(501, 0);
    other.addContact(c);
    EXPECT_TRUE(other.dead);
}

TEST_F(BasicObjectTest, TwoBouncesWithinAFifthOfASecondRaiseOneDustPuff) {
    world->start();
    Ground* g = Ground::make(Ground::RECT, 0, 0, 100, 20);
    Builder crate;
    crate.tag = int32_t(Kind::BOX_BIG);
    crate._allowDust = true;
    crate.velocity.setPoint(100, 0);
    VorContact c;
    c.collider = g;
    c.collidee = &crate;
    c.velocity.setPoint(0, 150);
    // Counts the puffs that exist and whose animation name starts with "dustSmall"; the bool adds
    // 0 or 1. No frame runs in this test, so earlier puffs do not fade and the number is a running
    // total.
    auto puffs = [&] {
        int n = 0;
        for (VorObject* o : world->sortedGroup.members)
            if (auto* e = dynamic_cast<EffectAnimParticle*>(o))
                n += e->exists && e->currentAnimationName().rfind("dustSmall", 0) == 0;
        return n;
    };
    // The clock is set by hand. The first contact at 1 raises a puff, the one at 1.1 is too early,
    // and 1.25 raises the second. That is 0.15 s after the refused contact but 0.25 s after the
    // first puff, so the wait runs from the last puff raised and a refused contact does not extend
    // it.
    world->elapsedTime = 1;
    crate.addContact(c);
    world->elapsedTime = 1.1;
    crate.addContact(c);
    EXPECT_EQ(puffs(), 1);
    for (VorObject* o : world->sortedGroup.members)
        if (auto* e = dynamic_cast<EffectAnimParticle*>(o)) {
            EXPECT_TRUE(e->moves);
            EXPECT_DOUBLE_EQ(e->velocity.x, 30); // 0.3 of the crate's own speed
        }
    world->elapsedTime = 1.25;
    crate.addContact(c);
    EXPECT_EQ(puffs(), 2);
    // By time 2 the wait is long over, 0.75 s after the last puff, so the speed of the contact is
    // what keeps the count at 2.
    c.velocity.setPoint(0, 100); // not faster than 100
    world->elapsedTime = 2;
    crate.addContact(c);
    EXPECT_EQ(puffs(), 2);
}

TEST_F(BasicObjectTest, AConveyorCarriesOnlyWhatMayBeCarriedWhileItRuns) {
    world->start();
    Transporter* belt = Transporter::make(400, 500, 400, 20);
    belt->setMovement(10, 0);
    Builder barrel, crate;
    barrel.canTransported = true;
    VorContact c;
    c.collider = belt;
    // These contacts fall on a belt that has not been started. They are given again after action,
    // because a contact made while the belt stood still must not count.
    for (Builder* o : {&barrel, &crate}) {
        c.collidee = o;
        belt->addContact(c);
    }
    barrel.setShapes({std::make_shared<VorShape>()});
    barrel.setPosition(400, 300);
    barrel.create();
    barrel.update();
    EXPECT_NE(barrel.velocity.x, 40) << "a stopped belt carries nothing";
    belt->action();
    EXPECT_TRUE(belt->enabled);
    for (Builder* o : {&barrel, &crate}) {
        c.collidee = o;
        belt->addContact(c);
    }
    // One update after the contact is enough for the carriage to act; the belt's movement of 10
    // shows as a body speed of 40.
    barrel.update();
    EXPECT_NEAR(barrel.getVelocity().x, 40, 1e-4);
    // 0.2 s later the carriage has ended.
    for (int i = 0; i < 8; ++i)
        barrel.update();
    // The speed is cleared first, because a body may keep its speed after the belt lets go. If the
    // carriage still held, the next update would bring the 40 back.
    barrel.setVelocity(VorPoint(0, 0));
    barrel.update();
    EXPECT_NEAR(barrel.getVelocity().x, 0, 1e-4);
    barrel.kill();
}

TEST_F(BasicObjectTest, ProxiesTakeBulletsOrPassThemOn) {
    world->start();
    BoxBig owner; // any object can own a proxy
    int called = 0;
    PartOf* trigger = PartOf::make(&owner, Kind::ENEMY_ZOMBIE_TRIGGER);
    trigger->initShape(20, 20);
    trigger->setPosition(100, 100);
    trigger->create();
    // Equal to the bullet's damage, so a single hit uses it up.
    trigger->health = 0.1;
    trigger->onCallback = [&](PartOf* p) {
        EXPECT_EQ(p, trigger);
        ++called;
    };
    BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, 0, -300, 0, 1, 40)->setDamage(0.1);
    // The proxy takes this mark over from the bullet that ends it, which is checked below once the
    // proxy is gone.
    b->byPlayer = true;
    trigger->bulletCollision(b, VorPoint(100, 95));
    trigger->bulletCollision(b, VorPoint(100, 95)); // a second bullet of the same step
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(trigger->exists);
    EXPECT_TRUE(trigger->byPlayer);
    // The proxy gives up its special kind and its owner when it goes, so neither carries over to
    // its next use.
    EXPECT_EQ(trigger->tag, int32_t(Kind::PART_OF)); // back in the pool
    EXPECT_EQ(trigger->owner, nullptr);
    // A shield calls back but stays for its owner to remove.
    PartOf* shield = PartOf::make(&owner, Kind::ENEMY_SKELETON_SHEILD);
    EXPECT_EQ(shield, trigger); // the free proxy came back
    shield->initShape(10, 30);
    shield->setPosition(100, 100);
    shield->create();
    shield->health = 0.1;
    shield->onCallback = [&](PartOf*) { ++called; };
    shield->bulletCollision(b, VorPoint(100, 95));
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(shield->exists);
    b->kill();
}

TEST_F(BasicObjectTest, PiecesBurstByWhatTheyWereMadeOf) {
    world->start();
    // A null flash or burst means that none is expected; sparks is the exact number.
    struct Row {
        uint32_t tag;
        bool green;
        const char* flash;
        const char* burst;
        int sparks;
    };
    const Row rows[] = {
        {Kind::ENEMY_ZOMBIE_PART, false, "red", "blood_small", 3},
        {Kind::ENEMY_ZOMBIE_PART, true, "green", "toxic_small", 3},
        {Kind::PLAYER_PART, false, "red", "blood_small", 3},
        {Kind::ENEMY_SPIDER_PART, false, "green", "toxic_small", 3}, // spiders bleed green always
        {Kind::ENEMY_ROBOT_PART, false, "yellow", "mini", 3},
        {Kind::ENEMY_SKELETON_PART, false, nullptr, "rock", 0},
        {Kind::BOX_BIG_PART, false, nullptr, nullptr, 0},
    };
    // Smoothing decides about the flash alone: with it off, bursts and sparks are expected
    // unchanged.
    for (bool smooth : {true, false})
        for (const Row& r : rows) {
            G::smoothing = smooth;
            G::greenBlood = r.green;
            // Counted before and after, so that the check is on the flash this piece adds.
            int flashes = alive<EffectFlash>(world->frontEffectsGroup, r.flash ? r.flash : "");
            Piece p;
            p.tag = int32_t(r.tag);
            p.setPosition(300, 300);
            p.makeDeadBody();
            int flashesNow = alive<EffectFlash>(world->frontEffectsGroup, r.flash ? r.flash : "");
            EXPECT_EQ(flashesNow - flashes, r.flash && smooth ? 1 : 0) << r.tag;
            int bursts = 0, sparks = 0;
            for (VorGroup* g : {&world->effectsGroup, &world->frontEffectsGroup})
                for (VorObject* o : g->members) {
                    // The null test on r.burst has to come before the comparison, since a
                    // std::string must not be compared with a null pointer.
                    if (auto* e = dynamic_cast<EffectExplosion*>(o)) bursts += e->exists && r.burst && e->currentAnimationName() == r.burst;
                    if (auto* s = dynamic_cast<EffectSpark*>(o)) sparks += s->exists;
                }
            EXPECT_EQ(bursts, r.burst ? 1 : 0) << r.tag;
            EXPECT_EQ(sparks, r.sparks) << r.tag;
            // The three robot sparks may mix two colours, so each is allowed either one.
            if (r.tag == Kind::ENEMY_ROBOT_PART)
                for (VorObject* o : world->frontEffectsGroup.members)
                    if (auto* s = dynamic_cast<EffectSpark*>(o))
                        if (s->exists) {
                            EXPECT_TRUE(s->currentAnimationName() == "yellow" || s->currentAnimationName() == "orange");
                        }
            // Clears both layers so that the next row counts from zero. The null check is needed
            // here because kill is called on the member, while the dynamic_casts above accept a
            // null.
            for (VorGroup* g : {&world->effectsGroup, &world->frontEffectsGroup})
                for (VorObject* o : g->members)
                    if (o) o->kill();
        }
}

} // namespace
