// The zombie, the giant zombie, the skeleton and the bomb zombie on small physics scenes:
// head shots and helmets, the hit forces of each kind of hit, the death into the ragdoll
// with its loot and the hero's credit, the skeleton's shields and varieties, the bomb
// zombie's self-blast and the lit bomb it leaves otherwise.
#include "CreatureFixture.h"

#include "game/ai/BasicAI.h"
#include "game/ai/BasicSchedule.h"
#include "game/core/Flag.h"
#include "game/core/Kind.h"
#include "game/effects/DynamicFireEffect.h"
#include "game/effects/EffectParticle.h"
#include "game/invisible/SpawnKinds.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BoxBig.h"
#include "game/objects/CreatureFactory.h"
#include "game/objects/EnemyHulk.h"
#include "game/objects/EnemySkeleton.h"
#include "game/objects/EnemyZombie.h"
#include "game/objects/EnemyZombieBomb.h"
#include "game/objects/HulkPart.h"
#include "game/objects/PartOf.h"
#include "game/objects/SkeletonPart.h"
#include "game/objects/ThingCoin.h"
#include "game/objects/ZombieBomb.h"
#include "game/objects/ZombieBombPart.h"
#include "game/objects/ZombiePart.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The y of the floor's top. Since y grows downwards, the creatures are placed at smaller values,
// such as FLOOR - 40, and come to rest during the first frames.
constexpr double FLOOR = 300;

// A body of one box with a tag of our choosing (a vehicle, a blast source).
class Thing : public BasicObject {
public:
    // Tag, damage, box and position are set before create(). The tests keep such an object on the
    // stack, so it lasts only to the end of its scope.
    Thing(uint32_t kind, double px, double py, double dmg = 0) {
        tag = int32_t(kind);
        damage = dmg;
        auto s = std::make_shared<VorShape>();
        s->setKind(VorShape::BOX);
        s->setWidth(10);
        s->setHeight(10);
        setShapes({s});
        setPosition(px, py);
        create();
    }
};

// Puts creatures on a floor and hits them through contacts made by hand, so that the point, damage
// and speed of a hit are exact and do not depend on a simulated flight. A hit takes effect at once
// on health and the dead flag, while ragdolls, loot and loose pieces appear with the next frame.
// The tests therefore check some values before calling frame() and others after it.
class CreatureSceneTest : public CreatureTest {
public:
    // The base class has to start the world before a floor can be put into it. The blood
    // preference is global, so it is set here whatever an earlier test left behind.
    void SetUp() override {
        CreatureTest::SetUp();
        floorAt(FLOOR);
        G::greenBlood = false;
    }
    // A bullet of the damage fired at the object, striking it at the point.
    void shoot(BasicObject* target, const VorPoint& at, double dmg, bool byPlayer = true,
               VorPoint speed = VorPoint(600, 0)) {
        // The bullet starts 30 pixels to the left of the point but does not have to fly there,
        // since the contact below is the hit.
        BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, at.x - 30, at.y, 0, 1, 40)->setDamage(dmg);
        b->byPlayer = byPlayer;
        // Replaces the speed the factory gave it, because the force recorded by the target is
        // derived from this value.
        b->speed = speed;
        VorContact c;
        c.collider = b;
        c.collidee = target;
        c.position = at;
        // The contact goes to the bullet, which passes the damage on to the target. With a vehicle
        // it is the struck body that receives the contact.
        b->addContact(c);
    }
    // A vehicle meeting the body at the contact speed (pixels per second).
    void runOver(BasicObject* target, double speed) {
        // Lives only for this call, so the target must have dealt with the contact by the time
        // addContact returns.
        Thing car(Kind::CAR, target->x - 40, target->y);
        car.setVelocity(VorPoint(speed, 0));
        VorContact c;
        c.collider = &car;
        c.collidee = target;
        c.position.setPoint(target->x - 10, target->y);
        // The contact carries the speed as well as the car, so both agree on how fast they meet.
        c.velocity.setPoint(speed, 0);
        target->addContact(c);
    }
    template <class T> int pieces() const { return int(inWorld<T>().size()); }
    // Existing particles in all three effect layers; each match adds one, and null slots or other
    // effects add nothing.
    int particles() const {
        int n = 0;
        for (VorGroup* g : {&world->effectsGroup, &world->frontEffectsGroup, &world->bgEffects})
            for (VorObject* o : g->members)
                n += dynamic_cast<EffectParticle*>(o) && o->exists;
        return n;
    }
    // The total worth of the coins lying about, not their number, so it can be compared with a
    // creature's cost however the sum was split up.
    int coins() const {
        int sum = 0;
        for (VorObject* o : world->fgObjectsGroup.members)
            if (auto* c = dynamic_cast<ThingCoin*>(o); c && c->exists) sum += c->getCost();
        return sum;
    }
    // The creature standing on the floor for a few frames.
    template <class T> T* settle(T* t) {
        // Ten frames for the creature to land and run its first updates. The same pointer comes
        // back, so the call can be wrapped around a factory.
        frame(10);
        return t;
    }
};

} // namespace

// The damage of 0.1 is far below the zombie's health of 1, so it is the place of the hit that
// kills and not its strength.
TEST_F(CreatureSceneTest, a_head_shot_kills_a_bare_zombie_and_throws_four_pieces) {
    EnemyZombie* z = settle(EnemyZombie::make(0, FLOOR - 40));
    ASSERT_NE(z->headShotTrigger(), nullptr);
    EXPECT_EQ(z->headTrigger, z->headShotTrigger());
    EXPECT_DOUBLE_EQ(z->health, 1);
    PartOf* head = z->headShotTrigger();
    shoot(head, VorPoint(head->x - 3, head->y), 0.1, true, VorPoint(500, 0));
    EXPECT_TRUE(z->dead);
    EXPECT_TRUE(z->isHeadShot());
    // For a head shot only a tenth of the speed is kept, 500 x 0.1 = 50, while a bullet in the
    // body hands on its full speed.
    EXPECT_DOUBLE_EQ(z->hitForce().x, 50); // the bullet's speed x 0.1
    // Death is only marked by the shot. This frame takes the zombie away, builds the ragdoll and
    // counts the kill.
    frame();
    EXPECT_FALSE(z->exists);
    EXPECT_EQ(pieces<ZombiePart>(), 5); // no head
    EXPECT_EQ(stats.count(Tracker::KILLS), 1);
    EXPECT_EQ(plays("headshot_zombie"), 1);
    EXPECT_EQ(plays("kill_zombie"), 0);
    // The particles come over several frames and must go on coming after their zombie has stopped
    // existing.
    frame(8);
    EXPECT_EQ(particles(), 4); // although the zombie is gone
}

// Under the helmet there is no head trigger, and losing the helmet does not create one, so this
// zombie can afterwards be killed only through its body.
TEST_F(CreatureSceneTest, a_helmeted_zombie_loses_the_helmet_first_and_then_has_no_head_shot_zone) {
    EnemyZombie* z = settle(EnemyZombie::make(0, FLOOR - 40, 1, true));
    ASSERT_NE(z->helmet(), nullptr);
    EXPECT_EQ(z->headShotTrigger(), nullptr);
    EXPECT_EQ(z->currentAnimationName().find("_armor") != std::string::npos, true);
    // Losing the helmet swaps the armoured clip for the bare one. Both have the same number of
    // frames, so the animation can go on from the same place.
    const double frameBefore = z->currentFrame;
    PartOf* helmet = z->helmet();
    // One hit of 0.6 leaves the helmet on, and the second brings the sum to 1.2 and takes it off.
    // The zombie's own health is not touched.
    shoot(helmet, VorPoint(helmet->x, helmet->y), 0.6);
    EXPECT_TRUE(z->isHelmet()); // one bullet short
    shoot(helmet, VorPoint(helmet->x, helmet->y), 0.6);
    EXPECT_FALSE(z->isHelmet());
    EXPECT_FALSE(z->dead);
    EXPECT_EQ(z->headTrigger, nullptr);
    EXPECT_EQ(z->currentAnimationName().find("_armor"), std::string::npos);
    EXPECT_NEAR(z->currentFrame, frameBefore, 1e-9);
    // The look changes during the hit, but the loose helmet is not made until the next frame.
    EXPECT_EQ(pieces<ZombiePart>(), 0);
    frame();
    const std::vector<ZombiePart*> loose = inWorld<ZombiePart>();
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_EQ(loose[0]->variety, ZombiePart::HELMET);
    // A lone piece stays out of the body registry, so newer ragdolls do not push it out.
    EXPECT_FALSE(world->bodies->contains(loose[0]));
    frame(5);
    EXPECT_EQ(pieces<ZombiePart>(), 1); // dropped once
    // Its death leaves a ragdoll without a helmet.
    EXPECT_TRUE(z->blow(VorPoint(1, 0), VorPoint(z->x, z->y), 5));
    frame();
    // The loose helmet is still lying there, and the ragdoll adds its six pieces without a second
    // helmet.
    EXPECT_EQ(pieces<ZombiePart>(), 1 + 6);
}

// Every case hits a fresh zombie of health 1. A killing hit leaves a force for the ragdoll: the
// bullet's and the car's speed unchanged, a blow's force times 30, so (4, -3) becomes (120, -90),
// and a blast's times 20, so (-3, -3) becomes (-60, -60).
TEST_F(CreatureSceneTest, each_kind_of_hit_records_its_force_and_only_a_killing_one_stops_the_push) {
    struct Case {
        const char* name;
        std::function<void(CreatureSceneTest&, EnemyZombie*)> hit;
        bool kills;
        // Compared for killing hits only; for the others the loop goes on before it reads the
        // force.
        VorPoint force; // recorded for the ragdoll
    };
    const std::vector<Case> cases = {
        {"bullet", [](CreatureSceneTest& t, EnemyZombie* z) { t.shoot(z, VorPoint(z->x, z->y), 1, true, VorPoint(700, -5)); },
         true, VorPoint(700, -5)},
        {"weak bullet", [](CreatureSceneTest& t, EnemyZombie* z) { t.shoot(z, VorPoint(z->x, z->y), 0.5); }, false,
         VorPoint(0, 0)},
        {"blow", [](CreatureSceneTest&, EnemyZombie* z) { EXPECT_TRUE(z->blow(VorPoint(4, -3), VorPoint(z->x, z->y), 1)); },
         true, VorPoint(120, -90)},
        {"weak blow",
         [](CreatureSceneTest&, EnemyZombie* z) { EXPECT_TRUE(z->blow(VorPoint(4, -3), VorPoint(z->x, z->y), 0.5)); },
         false, VorPoint(0, 0)},
        {"blast",
         [](CreatureSceneTest&, EnemyZombie* z) {
             // There are 30 pixels to a metre, so 60 pixels are 2 m, and the blast's damage of 2
             // falls to 1, just enough for a zombie of health 1.
             Thing src(Kind::NONE, z->x + 60, z->y, 2); // 2 m: damage 1
             EXPECT_TRUE(z->explode(&src, VorPoint(-3, -3), VorPoint(z->x, z->y)));
         },
         true, VorPoint(-60, -60)},
        {"weak blast",
         [](CreatureSceneTest&, EnemyZombie* z) {
             // At 3 m the same blast does less than 1 damage and the zombie lives. explode() then
             // returns false, whereas a weak blow still returns true.
             Thing src(Kind::NONE, z->x + 90, z->y, 2); // 3 m
             EXPECT_FALSE(z->explode(&src, VorPoint(-3, -3), VorPoint(z->x, z->y)));
         },
         false, VorPoint(0, 0)},
        {"car above 200", [](CreatureSceneTest& t, EnemyZombie* z) { t.runOver(z, 201); }, true, VorPoint(201, 0)},
        {"car at 200", [](CreatureSceneTest& t, EnemyZombie* z) { t.runOver(z, 200); }, false, VorPoint(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The floor has to be laid again, because emptying the world took it away together with
        // the creatures.
        floorAt(FLOOR);
        EnemyZombie* z = settle(EnemyZombie::make(0, FLOOR - 40));
        c.hit(*this, z);
        EXPECT_EQ(z->dead, c.kills);
        if (!c.kills) continue;
        EXPECT_NEAR(z->hitForce().x, c.force.x, 1e-3);
        EXPECT_NEAR(z->hitForce().y, c.force.y, 1e-3);
        frame();
        EXPECT_EQ(pieces<ZombiePart>(), 6);
    }
}

// Runs the same death twice, with a bullet of the hero and with one of somebody else. Ragdoll and
// coins must be the same both times; only the kill counter may differ.
TEST_F(CreatureSceneTest, death_makes_the_ragdoll_drops_the_loot_and_counts_only_the_heros_kills) {
    for (bool byHero : {true, false}) {
        SCOPED_TRACE(byHero);
        fresh();
        floorAt(FLOOR);
        // Emptied for each pass, or the kill of the first pass would still be counted in the
        // second.
        stats.tracked.clear();
        EnemyZombie* z = settle(EnemyZombie::make(0, FLOOR - 40, -1));
        // Varies between 11 and 16 from zombie to zombie, so it is read before the shot and then
        // compared with the coins.
        const int32_t value = z->cost;
        EXPECT_GE(value, 11);
        EXPECT_LE(value, 16);
        shoot(z, VorPoint(z->x, z->y), 1, byHero);
        frame();
        EXPECT_FALSE(z->exists);
        EXPECT_EQ(strengthsOf<ZombiePart>(), std::vector<double>(5, 50));
        EXPECT_EQ(coins(), value);
        EXPECT_EQ(stats.count(Tracker::KILLS), byHero ? 1 : 0);
        // A reused zombie is whole again.
        EnemyZombie* again = EnemyZombie::make(100, FLOOR - 40);
        // The factory hands out the dead object again, so the pointer is the same, and what the
        // last life left behind, such as the dead flag, has to be reset.
        EXPECT_EQ(again, z);
        EXPECT_FALSE(again->dead);
        EXPECT_NE(again->headShotTrigger(), nullptr);
    }
}

// Six body shots of 1 use up the giant's health of 6. Two head shots of 0.5 are enough because the
// head wears down on its own, and once it is gone the giant dies whatever health is left. A kill
// by the hero counts both as a giant and as an ordinary kill.
TEST_F(CreatureSceneTest, the_giant_counts_a_giant_and_dies_at_once_from_a_head_shot) {
    struct Case {
        bool headShot, byHero;
        int pieces, giants;
        // A head shot has its own sound, which the giant shares with the zombie.
        const char* sound;
    };
    for (const Case& c : std::vector<Case>{{false, true, 8, 1, "kill_hulk"},
                                           {false, false, 8, 0, "kill_hulk"},
                                           {true, true, 7, 1, "headshot_zombie"}}) {
        SCOPED_TRACE(testing::Message() << c.headShot << c.byHero);
        fresh();
        floorAt(FLOOR);
        stats.tracked.clear();
        EnemyHulk* h = settle(EnemyHulk::make(0, FLOOR - 60));
        EXPECT_DOUBLE_EQ(h->health, 6);
        EXPECT_DOUBLE_EQ(h->damage, 2);
        EXPECT_DOUBLE_EQ(h->obstacleOffset, 40);
        if (c.headShot) {
            PartOf* head = h->headShotTrigger();
            ASSERT_NE(head, nullptr);
            shoot(head, VorPoint(head->x, head->y), 0.5, c.byHero);
            // After the first 0.5 the head still holds. A zombie's bare head would have been lost
            // to a hit of 0.1.
            EXPECT_FALSE(h->dead);
            shoot(head, VorPoint(head->x, head->y), 0.5, c.byHero);
        } else {
            for (int i = 0; i < 6; ++i)
                shoot(h, VorPoint(h->x, h->y), 1, c.byHero);
        }
        EXPECT_TRUE(h->dead);
        frame();
        EXPECT_EQ(pieces<HulkPart>(), c.pieces);
        EXPECT_EQ(stats.count(Tracker::GIANTS), c.giants);
        EXPECT_EQ(stats.count(Tracker::KILLS), c.byHero ? 1 : 0);
        EXPECT_GE(plays(c.sound), 1);
    }
}

// The shield at the back becomes a sensor, so that it does not stop what comes from behind. The
// two shields are lost together, whichever is hit, and the variety steps down from armoured to
// helmet and then to basic.
TEST_F(CreatureSceneTest, a_skeleton_turns_its_rear_shield_to_a_sensor_and_loses_both_from_one) {
    EnemySkeleton* s = settle(EnemySkeleton::make(EnemySkeleton::ARMORED, 0, FLOOR - 40));
    ASSERT_NE(s->sheildLeft(), nullptr);
    ASSERT_NE(s->sheildRight(), nullptr);
    // Both solid until the direction is first set.
    EXPECT_FALSE(s->sheildLeft()->shapes().front()->isSensor());
    EXPECT_FALSE(s->sheildRight()->shapes().front()->isSensor());
    // From here on each turn has to change both shields, one to a sensor and the other back to
    // solid.
    s->setDir(BasicEnemy::DIR_RIGHT);
    EXPECT_TRUE(s->sheildLeft()->shapes().front()->isSensor());
    EXPECT_FALSE(s->sheildRight()->shapes().front()->isSensor());
    s->setDir(BasicEnemy::DIR_LEFT);
    EXPECT_FALSE(s->sheildLeft()->shapes().front()->isSensor());
    EXPECT_TRUE(s->sheildRight()->shapes().front()->isSensor());

    // Mid-swing, one shield shot down: the pair is gone, the variety and the look drop to the
    // helmet's at the same frame.
    s->switchAnimation(BasicEnemy::ANIMATION_ATTACK);
    // Set well away from the clip's start, so that a restart of the animation when the look
    // changes would be noticed.
    s->currentFrame = 12;
    // Both pointers are fetched before the shot, since the checks below are about the old shields
    // after the skeleton has given them up.
    PartOf* left = s->sheildLeft();
    PartOf* right = s->sheildRight();
    shoot(left, VorPoint(left->x, left->y), 0.6);
    EXPECT_EQ(s->variety, EnemySkeleton::HELMET);
    EXPECT_FALSE(s->isSheild());
    EXPECT_FALSE(left->exists);
    EXPECT_FALSE(right->exists);
    // The digit at the end of the clip's name goes with the variety: 2 with the helmet alone and 0
    // for the basic skeleton.
    EXPECT_EQ(s->currentAnimationName(), "attack2");
    EXPECT_DOUBLE_EQ(s->currentFrame, 12);
    frame();
    // Two shields are gone, but only one loose piece falls.
    ASSERT_EQ(pieces<SkeletonPart>(), 1);
    EXPECT_EQ(inWorld<SkeletonPart>()[0]->variety, SkeletonPart::SHEILD);

    // Blows and blasts never wear the helmet; a bullet does.
    EXPECT_TRUE(s->blow(VorPoint(1, 0), VorPoint(s->helmet()->x, s->helmet()->y), 0.1));
    EXPECT_TRUE(s->isHelmet());
    PartOf* helmet = s->helmet();
    // One hit of 0.6 is enough here, while the zombie's helmet stands it once.
    shoot(helmet, VorPoint(helmet->x, helmet->y), 0.6);
    EXPECT_EQ(s->variety, EnemySkeleton::BASIC);
    EXPECT_EQ(s->currentAnimationName().back(), '0');
    frame();
    // The shield from before and now the helmet.
    EXPECT_EQ(pieces<SkeletonPart>(), 2);
}

// Shield and helmet are lost within one step, so two loose pieces are waiting. They come out one
// per frame and the helmet goes first, although the shield was shot first.
TEST_F(CreatureSceneTest, a_skeleton_drops_at_most_one_loose_piece_a_frame_helmet_first) {
    EnemySkeleton* s = settle(EnemySkeleton::make(EnemySkeleton::ARMORED, 0, FLOOR - 40));
    PartOf* helmet = s->helmet();
    PartOf* shield = s->sheildRight();
    shoot(shield, VorPoint(shield->x, shield->y), 1);
    shoot(helmet, VorPoint(helmet->x, helmet->y), 1);
    EXPECT_EQ(s->variety, EnemySkeleton::BASIC);
    frame();
    std::vector<SkeletonPart*> loose = inWorld<SkeletonPart>();
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_EQ(loose[0]->variety, SkeletonPart::HELMET);
    frame();
    loose = inWorld<SkeletonPart>();
    // The second frame brings the shield that had to wait.
    ASSERT_EQ(loose.size(), 2u);
    // A head shot still kills it, and its ragdoll has neither helmet nor shield.
    PartOf* head = s->headShotTrigger();
    // Unlike the zombie, a skeleton that has lost its helmet has a head trigger again, and a hit
    // of 0.1 on it kills.
    shoot(head, VorPoint(head->x, head->y), 0.1);
    EXPECT_TRUE(s->dead);
    frame();
    EXPECT_FALSE(s->exists);
    int helmets = 0, shields = 0;
    for (SkeletonPart* p : inWorld<SkeletonPart>()) {
        helmets += p->variety == SkeletonPart::HELMET;
        shields += p->variety == SkeletonPart::SHEILD;
    }
    // The one helmet and the one shield are those already lying on the ground. A higher number
    // would mean that the ragdoll had brought its own.
    EXPECT_EQ(helmets, 1);
    EXPECT_EQ(shields, 1);
}

// The creature walks towards the crate on its left and sets itself off when it gets no further.
// Nobody shot it, so no kill is counted, and since the bomb has already gone off, the ragdoll
// comes without one.
TEST_F(CreatureSceneTest, the_bomb_zombie_blows_up_at_a_crate_it_cannot_pass_and_is_not_the_heros_kill) {
    BoxBig* crate = BoxBig::make(-60, FLOOR - 30);
    EnemyZombieBomb* z = EnemyZombieBomb::make(0, FLOOR - 40);
    frame(3);
    z->action(); // alerted: it "sees" a hostile
    bool blew = false;
    // Gives it up to 210 frames and stops at the frame in which the creature is gone.
    for (int i = 0; i < 35 * 6 && !blew; ++i) {
        frame();
        blew = !z->exists;
    }
    ASSERT_TRUE(blew);
    // Still readable after the creature's end, as nothing has taken the object for a new one in
    // the meantime.
    EXPECT_TRUE(z->isExplosion);
    EXPECT_EQ(plays("explosion_bomb"), 1);
    EXPECT_EQ(inWorld<ZombieBomb>().size(), 0u); // its ragdoll holds no bomb
    EXPECT_EQ(pieces<ZombieBombPart>(), 5);
    // The crate is looked at two frames later, once the blast has had time to reach it.
    frame(2);
    EXPECT_FALSE(crate->exists);
    EXPECT_EQ(stats.count(Tracker::KILLS), 0);
}

// The counterpart of the self-blast: a bullet of the hero kills the creature, the kill is counted,
// and the bomb goes on burning in the ragdoll's hand without exploding yet.
TEST_F(CreatureSceneTest, a_bomb_zombie_killed_otherwise_leaves_a_lit_bomb_in_its_hand) {
    EnemyZombieBomb* z = settle(EnemyZombieBomb::make(0, FLOOR - 40, -1));
    EXPECT_DOUBLE_EQ(z->fireEffect()->offset.x, 2); // facing right from its first update
    shoot(z, VorPoint(z->x, z->y), 1);
    frame();
    EXPECT_FALSE(z->exists);
    const std::vector<ZombieBomb*> bombs = inWorld<ZombieBomb>();
    ASSERT_EQ(bombs.size(), 1u);
    // Only a frame has passed since the death, so most of the fuse must still be left.
    EXPECT_GT(bombs[0]->delay(), 3);
    EXPECT_EQ(stats.count(Tracker::KILLS), 1);
    EXPECT_EQ(plays("explosion_bomb"), 0);
}

// With the source at the creature's own position the distance is 0, and dividing by it would give
// 0/0, which is not a number, or an infinite damage. Health has to stay finite in every case,
// since a comparison with NaN is false and such a creature could not die properly.
TEST_F(CreatureSceneTest, a_blast_at_no_distance_or_of_no_damage_leaves_health_a_number) {
    struct Case {
        double damage;
        bool kills;
    };
    const std::vector<std::function<BasicCreature*()>> makers = {
        [] { return EnemyZombie::make(0, FLOOR - 40); },
        [] { return EnemyHulk::make(0, FLOOR - 60); },
        [] { return EnemySkeleton::make(EnemySkeleton::BASIC, 0, FLOOR - 40); },
        [] { return EnemyZombieBomb::make(0, FLOOR - 40); },
    };
    // No damage and a damage that is not a number must both leave the creature alive, while a
    // damage of 2 at distance 0 kills even the giant with its health of 6.
    for (const Case& c : std::vector<Case>{{0, false}, {2, true}, {std::nan(""), false}}) {
        for (size_t m = 0; m < makers.size(); ++m) {
            SCOPED_TRACE(testing::Message() << c.damage << " maker " << m);
            fresh();
            floorAt(FLOOR);
            BasicCreature* t = makers[m]();
            Thing src(Kind::NONE, t->x, t->y, c.damage); // distance 0
            t->explode(&src, VorPoint(1, 1), VorPoint(t->x, t->y));
            EXPECT_TRUE(std::isfinite(t->health));
            EXPECT_EQ(t->dead, c.kills);
        }
    }
}

// Each word is looked up and its row's maker called with direction -1. A word the table does not
// know must still give a row, the one for a plain zombie without a helmet.
TEST_F(CreatureSceneTest, the_spawn_words_make_their_creatures_facing_the_points_direction) {
    struct Case {
        const char* word;
        std::function<bool(BasicEnemy*)> is;
    };
    // Builds a check for one variety: the creature must be a skeleton and also of exactly that
    // variety, since all four words make the same class.
    auto skeleton = [](uint32_t v) {
        return [v](BasicEnemy* e) {
            auto* s = dynamic_cast<EnemySkeleton*>(e);
            return s && s->variety == v;
        };
    };
    const std::vector<Case> cases = {
        {"zombieBomb", [](BasicEnemy* e) { return dynamic_cast<EnemyZombieBomb*>(e) != nullptr; }},
        {"zombieArmor",
         [](BasicEnemy* e) {
             auto* z = dynamic_cast<EnemyZombie*>(e);
             return z && z->isHelmet();
         }},
        {"zombieHulk", [](BasicEnemy* e) { return dynamic_cast<EnemyHulk*>(e) != nullptr; }},
        {"skeletonBasic", skeleton(EnemySkeleton::BASIC)},
        {"skeletonHelmet", skeleton(EnemySkeleton::HELMET)},
        {"skeletonSheild", skeleton(EnemySkeleton::SHEILD)},
        {"skeletonArmored", skeleton(EnemySkeleton::ARMORED)},
        {"anything else",
         [](BasicEnemy* e) {
             auto* z = dynamic_cast<EnemyZombie*>(e);
             return z && !z->isHelmet();
         }},
    };
    // Raised by 150 before each use, so the creatures stand from -450 to 600, apart from each
    // other and all on the floor.
    double x = -600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const SpawnKinds::Row& row = SpawnKinds::find(c.word);
        ASSERT_TRUE(row.make);
        BasicEnemy* e = row.make(x += 150, FLOOR - 40, -1);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(c.is(e));
        EXPECT_EQ(e->scale.x, -1);
        EXPECT_TRUE(e->exists);
    }
}

namespace {

// A hostile of the zombies standing still, counting the blows it takes.
class Victim : public Thing {
public:
    // What one blow brought, with the striker's animation frame at that moment, which shows when
    // in the swing it landed.
    struct Blow {
        VorPoint force;
        double damage;
        double frame;
    };
    std::vector<Blow> blows;
    // Not owned. Without a striker the recorded frame is 0.
    BasicEnemy* striker = nullptr;
    // The base constructor has already created a box of 10 x 10, so create() is called again after
    // group, flag and size have changed.
    Victim(double px, double py) : Thing(Kind::NONE, px, py) {
        group = Kind::GROUP_PLAYER;
        collisionFlag = Flag::OBJECT;
        shapes().front()->setWidth(20); // about the hero's size
        shapes().front()->setHeight(60);
        create();
    }
    // Only records the blow and takes no damage, so the victim stays standing however often it is
    // struck.
    bool blow(const VorPoint& force, const VorPoint& point, double dmg, bool byPlayer) override {
        (void)point, (void)byPlayer;
        blows.push_back({force, dmg, striker ? striker->currentFrame : 0});
        return true;
    }
};

} // namespace

// Each creature has to notice the victim and swing by itself, with nothing called by hand. The
// first blow is then checked for its damage, its direction and the earliest frame at which it may
// land.
TEST_F(CreatureSceneTest, melee_creatures_strike_a_hostile_in_front_from_their_first_strike_frame) {
    struct Case {
        const char* name;
        std::function<BasicEnemy*()> make;
        double damage;
        int32_t firstFrame;
        const char* sound;
    };
    const std::vector<Case> cases = {
        {"zombie", [] { return EnemyZombie::make(0, FLOOR - 40); }, 0.3, 14, "attack_zombie"},
        {"giant", [] { return EnemyHulk::make(0, FLOOR - 60); }, 2, 10, "attack_hulk"},
        {"skeleton", [] { return EnemySkeleton::make(EnemySkeleton::BASIC, 0, FLOOR - 40); }, 0.7, 11,
         "attack_skeleton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        floorAt(FLOOR);
        BasicEnemy* e = c.make();
        frame(5);
        Victim v(e->x - 28, FLOOR - 30); // in front of it (it faces left)
        v.striker = e;
        // Up to 140 frames, ending with the first blow, so the checks are about that one and not a
        // later swing.
        for (int i = 0; i < 35 * 4 && v.blows.empty(); ++i)
            frame();
        ASSERT_FALSE(v.blows.empty());
        EXPECT_DOUBLE_EQ(v.blows[0].damage, c.damage);
        EXPECT_GE(v.blows[0].frame, c.firstFrame);
        EXPECT_LT(v.blows[0].force.x, 0); // pushed away, to the left
        EXPECT_GE(plays(c.sound), 1);
    }
}

// Here the bullet really flies, in contrast to the contacts made by hand, because the question is
// which body the physics lets it meet. From the front it is the solid left shield; from behind the
// right shield is a sensor and the bullet goes on to the body.
TEST_F(CreatureSceneTest, a_bullet_from_the_front_stops_at_the_shield_and_one_from_behind_reaches_the_body) {
    struct Case {
        const char* name;
        double fromX;   // where the bullet starts, beside the skeleton
        int32_t facing; // of the bullet
        bool shieldHit; // the shields wear down; otherwise the body takes the damage
    };
    const std::vector<Case> cases = {{"from the left, in front", -120, 1, true},
                                     {"from the right, behind", 120, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        floorAt(FLOOR);
        EnemySkeleton* s = settle(EnemySkeleton::make(EnemySkeleton::SHEILD, 0, FLOOR - 40));
        s->enableLimit = true; // stands its ground
        // Both limits on the same x leave no room to walk, so the bullet's way to the skeleton
        // stays the same.
        s->lowerLimit = s->x;
        s->upperLimit = s->x;
        s->setDir(BasicEnemy::DIR_LEFT); // facing left: the left shield is the solid one
        const double before = s->health;
        PartOf* shield = s->sheildLeft();
        ASSERT_NE(shield, nullptr);
        const double shieldBefore = shield->health;
        BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, s->x + c.fromX, shield->y, 0, c.facing, 40);
        // Small enough to wear the shield without breaking it, as a hit of 0.6 does, so its health
        // can still be compared afterwards.
        b->setDamage(0.3);
        for (int i = 0; i < 20 && b->exists; ++i)
            frame();
        // A bullet that still existed would have hit nothing, and the comparisons below would then
        // say little.
        EXPECT_FALSE(b->exists);
        if (c.shieldHit) {
            EXPECT_LT(shield->health, shieldBefore);
            EXPECT_DOUBLE_EQ(s->health, before);
        } else {
            EXPECT_DOUBLE_EQ(shield->health, shieldBefore);
            EXPECT_LT(s->health, before);
        }
    }
}

// Goes through the ICreatureFactory interface, which returns general types, so the casts are what
// shows that the right classes come out. The creatures stand 150 apart so that they do not touch.
TEST_F(CreatureSceneTest, the_back_doors_factory_makes_the_zombies_and_skeletons_facing_their_scale) {
    ICreatureFactory* f = CreatureFactory::instance();
    auto* z = dynamic_cast<EnemyZombie*>(f->makeZombie(-300, FLOOR - 40, -1, true));
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->isHelmet());
    EXPECT_EQ(z->scale.x, -1);
    EXPECT_NE(dynamic_cast<EnemyZombieBomb*>(f->makeZombieBomb(-150, FLOOR - 40, 1)), nullptr);
    EXPECT_NE(dynamic_cast<EnemyHulk*>(f->makeHulk(0, FLOOR - 60, 1)), nullptr);
    auto* s = dynamic_cast<EnemySkeleton*>(f->makeSkeleton(ICreatureFactory::SKELETON_ARMORED, 150, FLOOR - 40, 1));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->variety, EnemySkeleton::ARMORED);
}

// The speeds 100 and 120 lie on either side of the limit, and nothing else differs between the
// passes. The slower barrel must leave the giant alive.
TEST_F(CreatureSceneTest, only_a_heavy_object_falling_faster_than_110_crushes_the_giant) {
    struct Case {
        double speed;
        bool dies;
    };
    for (const Case& c : std::vector<Case>{{100, false}, {120, true}}) {
        SCOPED_TRACE(c.speed);
        fresh();
        floorAt(FLOOR);
        EnemyHulk* h = settle(EnemyHulk::make(0, FLOOR - 60));
        Thing barrel(Kind::BARREL, h->x, h->y - 60);
        // Positive y is downwards. The contact is given no speed of its own here, so the barrel's
        // velocity is what tells how fast it falls.
        barrel.setVelocity(VorPoint(0, c.speed));
        VorContact contact;
        contact.collider = &barrel;
        contact.collidee = h;
        contact.position.setPoint(h->x, h->y - 40);
        h->addContact(contact);
        EXPECT_EQ(h->dead, c.dies);
    }
}

// Both shots fall into one step, with no frame between them, so the loose helmet has not been made
// when the skeleton dies. It must then appear neither as a loose piece nor on the ragdoll.
TEST_F(CreatureSceneTest, a_skeleton_killed_in_the_step_it_lost_its_helmet_drops_no_helmet) {
    EnemySkeleton* s = settle(EnemySkeleton::make(EnemySkeleton::HELMET, 0, FLOOR - 40));
    PartOf* helmet = s->helmet();
    shoot(helmet, VorPoint(helmet->x, helmet->y), 1);
    shoot(s, VorPoint(s->x, s->y), 2);
    EXPECT_TRUE(s->dead);
    frame();
    EXPECT_FALSE(s->exists);
    for (SkeletonPart* p : inWorld<SkeletonPart>())
        EXPECT_NE(p->variety, SkeletonPart::HELMET);
}
