// The enemy base on the test creature: the crush rules and their order, the loot of a table
// of costs, the alias setter's ignored words and the registry, the alert by name, what a new
// life resets and keeps, and the health scaled by the level's difficulty.
#include "../ai/EnemyFixture.h"

#include "game/controllers/ObjectController.h"
#include "game/effects/EffectExplosion.h"
#include "game/core/Tracker.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BasicWeapon.h"
#include "game/objects/DoorDouble.h"
#include "game/objects/DoorPart.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/PartOf.h"
#include "game/objects/Player.h"
#include "game/objects/ThingAmmo.h"
#include "game/objects/ThingCoin.h"
#include "game/support/HeroLooks.h"
#include "vorrel/physics/VorContact.h"

#include <algorithm>
#include <string>
#include <vector>

using doubles::TestCreature;

namespace {

// A creature that a moving door leaf does not crush.
class DoorProof : public TestCreature {
public:
    // The flag is the one thing that differs from the test creature, so a different outcome at the
    // door is due to it.
    DoorProof() { _allowDeathFromDoor = false; }
};

// Helpers for handing contacts straight to a creature and for counting what its death leaves
// behind. Contacts are built by hand, so a rule can be tested with exact speeds and places and
// without waiting for the physics to bring the bodies together.
class BasicEnemyTest : public EnemyBaseTest {
protected:
    // A contact between the creature and the other body at the point.
    static VorContact contact(VorBody* self, VorBody* other, const VorPoint& at) {
        // The order of the arguments matters: the first body becomes the collider. The door test
        // swaps them to show that the creature may be on either side.
        VorContact c;
        c.collider = self;
        c.collidee = other;
        c.position = at;
        return c;
    }
    // Looks through four layers and counts just the effects playing the BLOW animation. Tests take
    // the count before and after, so effects left over from earlier cases do not disturb them.
    int blowEffects() {
        int n = 0;
        for (uint32_t layer : {Universe::LAYER_BG_EFFECTS, Universe::LAYER_EFFECTS, Universe::LAYER_FRONT_EFFECTS,
                               Universe::LAYER_SORTED})
            for (EffectExplosion* e : living<EffectExplosion>(layer))
                n += e->currentAnimationName() == EffectExplosion::BLOW;
        return n;
    }
    // Sorting through reverse iterators puts the largest coin first, so the result can be compared
    // with a list such as {8, 2, 1} whatever the order of the drops.
    std::vector<int32_t> coins() {
        std::vector<int32_t> out;
        for (ThingCoin* c : living<ThingCoin>(Universe::LAYER_FG_OBJECTS))
            out.push_back(c->getCost());
        std::sort(out.rbegin(), out.rend());
        return out;
    }
    // Loot outlives the creature that dropped it, so it has to be removed between cases or it
    // would be counted again.
    void clearLoot() {
        for (uint32_t layer : {Universe::LAYER_FG_OBJECTS, Universe::LAYER_OBJECTS}) {
            for (ThingCoin* c : living<ThingCoin>(layer))
                c->kill();
            for (ThingAmmo* a : living<ThingAmmo>(layer))
                a->kill();
        }
    }
    // Ammunition is looked for in two layers and the counts are added.
    int ammo() {
        return int(living<ThingAmmo>(Universe::LAYER_OBJECTS).size() + living<ThingAmmo>(Universe::LAYER_FG_OBJECTS).size());
    }
};

// The pairs of cases bracket the limits: a platform crushes by its spin, between 1.5 and 2.5, a
// crate by its fall, between 8 and 12, and a lift between 14 and 16. A falling body must also be
// well above the creature, 40 px and not 10, and a coin does not crush however fast it falls.
TEST_F(BasicEnemyTest, TheCrushRulesByKindPlaceAndSpeed) {
    struct Case {
        const char* what;
        uint32_t kind;
        double above; // pixels the other's centre lies above the creature's
        double down;  // the other's downward speed
        double spin;  // the other's angular velocity
        bool crushed;
    };
    const Case cases[] = {
        {"a fast opening platform", Kind::OPENING_PLATFORM, 0, 0, 2.5, true},
        {"a slow opening platform", Kind::OPENING_PLATFORM, 0, 0, 1.5, false},
        {"a crate falling from above", Kind::BOX_SMALL, 40, 12, 0, true},
        {"a crate sinking slowly from above", Kind::BOX_SMALL, 40, 8, 0, false},
        {"a crate falling beside it", Kind::BOX_SMALL, 10, 200, 0, false},
        {"a barrel falling from above", Kind::BARREL, 40, 30, 0, true},
        {"a rock falling from above", Kind::ROCK, 40, 30, 0, true},
        {"a plank falling from above", Kind::WOOD, 40, 30, 0, true},
        {"the big crate falling from above", Kind::BOX_BIG, 40, 30, 0, true},
        {"the space ship falling from above", Kind::SPACE_SHIP, 40, 30, 0, true},
        {"a lift coming down", Kind::VELEVATOR, 40, 16, 0, true},
        {"a lift coming down slowly", Kind::VELEVATOR, 40, 14, 0, false},
        {"a coin falling from above", Kind::COIN, 40, 300, 0, false},
    };
    for (const Case& k : cases) {
        TestCreature* c = creature(400);
        // The other body stands 300 px aside, so the bodies do not really touch and the contact
        // below is the sole cause. Subtracting puts its centre higher, as y points down.
        BoxProp* other = prop(k.kind, Kind::GROUP_BREAKABLE, 700, c->y - k.above, 10, 10, true);
        // The sideways 7 is there for the force check: five times 7 is 35, and a fall of 12 gives
        // 60.
        other->setVelocity(VorPoint(7, k.down));
        other->setAngularVelocity(k.spin);
        const int effects = blowEffects();
        // The crush is decided inside this call, so death can be read without running a frame.
        c->addContact(contact(c, other, VorPoint(405, c->y - 12)));
        EXPECT_EQ(c->dead, k.crushed) << k.what;
        if (k.crushed) {
            EXPECT_NEAR(c->hitForce().x, 35, 1e-3) << k.what << ": five times its velocity";
            EXPECT_NEAR(c->hitForce().y, 5 * k.down, 1e-3) << k.what;
            EXPECT_EQ(c->hitPoint().x, 405) << k.what;
            EXPECT_EQ(blowEffects(), effects + 1) << k.what;
        }
        // The next case makes its creature at the same place, so both bodies are cleared away.
        c->kill();
        other->kill();
    }
}

// The same leaf is tried at rest, then moving against a proof creature, then moving against an
// ordinary one. This separates the two conditions, the leaf's motion and the creature's flag.
TEST_F(BasicEnemyTest, AMovingDoorLeafCrushesUnlessTheCreatureIsProofAndARestingOneNever) {
    DoorDouble* door = DoorDouble::make(700, 300, false);
    DoorPart* leaf = door->partTop();
    ASSERT_TRUE(leaf);
    TestCreature* c = creature(400);
    c->addContact(contact(c, leaf, VorPoint(400, 460)));
    EXPECT_FALSE(c->dead) << "the leaf is at rest";
    // Starts the leaf moving; the assert after it makes sure that the contacts below meet a leaf
    // in action.
    door->action();
    ASSERT_TRUE(leaf->isAction());
    // Added by hand, since the creature() helper makes the plain test creature. The position is
    // set before create().
    auto* proof = world->addToLayer(std::make_unique<DoorProof>(), Universe::LAYER_OBJECTS);
    proof->setPosition(300, GROUND_TOP - FOOT);
    proof->create();
    proof->addContact(contact(proof, leaf, VorPoint(300, 460)));
    EXPECT_FALSE(proof->dead);
    c->addContact(contact(leaf, c, VorPoint(400, 460))); // either side of the contact
    EXPECT_TRUE(c->dead);
}

// A fall is survived at 440 px/s and deadly at 460, so the limit lies between. The second half
// makes landing and crush true at once and tells from the force which rule acted.
TEST_F(BasicEnemyTest, AHardLandingKillsWithAForceOfHundredAndNoEffectButACrushComesFirst) {
    TestCreature* c = creature(400);
    BoxProp* floor = prop(Kind::GROUND, Kind::GROUP_UNKNOWN, 400, 540, 100, 10);
    c->setVelocity(VorPoint(0, 440));
    c->addContact(contact(c, floor, VorPoint(400, 520)));
    EXPECT_FALSE(c->dead) << "440 px/s is survived";
    c->setVelocity(VorPoint(0, 460));
    const int effects = blowEffects();
    c->addContact(contact(c, floor, VorPoint(400, 520)));
    EXPECT_TRUE(c->dead);
    EXPECT_EQ(c->hitForce().y, 100);
    EXPECT_EQ(blowEffects(), effects);

    TestCreature* d = creature(200);
    BoxProp* crate = prop(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, 600, d->y - 40, 10, 10, true);
    // A crush by this crate gives 5 * 50 = 250, clearly different from the landing's 100.
    crate->setVelocity(VorPoint(0, 50));
    d->setVelocity(VorPoint(0, 600));
    d->addContact(contact(d, crate, VorPoint(200, d->y - 20)));
    EXPECT_TRUE(d->dead);
    EXPECT_NEAR(d->hitForce().y, 250, 1e-3) << "the crate's crush, not the landing";
    EXPECT_EQ(blowEffects(), effects + 1);
}

// Here the real physics brings the crate down, unlike in the tests that build their contacts by
// hand.
TEST_F(BasicEnemyTest, ACrateDroppedOnACreatureKillsItAndItLeavesItsRemainsAtTheNextUpdate) {
    TestCreature* c = creature(400);
    frame(5);
    BoxProp* crate = prop(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, 400, c->y - 120, 16, 16, true);
    // The wait gives up after 60 frames, so a result below 60 means that the death really
    // happened.
    const int f = framesUntil([&] { return c->deaths > 0; }, 60);
    EXPECT_LT(f, 60);
    EXPECT_FALSE(c->exists);
    ASSERT_TRUE(c->remains);
    EXPECT_TRUE(c->remains->exists);
    EXPECT_FALSE(c->wheel) << "the wheel went with it";
    (void)crate;
}

// In each round the largest coin that still fits is paid: 57 becomes 24, 24, 8 and 1. For 349 the
// eleven rounds end first: 11 * 24 = 264 is paid and 85 stays in cost.
TEST_F(BasicEnemyTest, LootPaysTheCostGreedilyInAtMostElevenRounds) {
    struct Case {
        int32_t cost;
        std::vector<int32_t> coins;
        int32_t left;
    };
    const Case cases[] = {
        {11, {8, 2, 1}, 0},
        {16, {16}, 0},
        {349, std::vector<int32_t>(11, 24), 85},
        {0, {}, 0},
        {57, {24, 24, 8, 1}, 0},
    };
    for (const Case& k : cases) {
        clearLoot();
        TestCreature* c = creature(400);
        // Replaces the cost the creature got when it was made.
        c->cost = k.cost;
        c->dropLoot();
        EXPECT_EQ(coins(), k.coins) << "cost " << k.cost;
        EXPECT_EQ(c->cost, k.left) << "cost " << k.cost;
        c->kill();
    }
}

// A cost of 11 is paid in three coins and leaves rounds unused, so ammunition can follow. A cost
// of 349 uses up the eleven rounds, and then none may drop.
TEST_F(BasicEnemyTest, AHeroOnFootLowOnAmmunitionSometimesGetsSomeButNeverAfterElevenRounds) {
    doubles::HeroLooks looks;
    looks.install();
    // The hero lives on the stack, so world->player has to be cleared before the test returns.
    Player hero;
    hero.weaponList.clear();
    hero.weaponList.push_back(BasicWeapon::make(ShopData::WEAPON_AK47));
    // An empty supply makes the hero's one weapon count as low.
    hero.weaponList.back()->supply = 0;
    world->player = &hero;
    int withAmmo = 0;
    for (int i = 0; i < 40; ++i) {
        clearLoot();
        TestCreature* c = creature(400);
        c->cost = 11;
        c->dropLoot();
        withAmmo += ammo();
        c->kill();
    }
    // The drop is random, so the bounds are wide: 11 to 34 pieces over 40 deaths pass.
    EXPECT_GT(withAmmo, 10);
    EXPECT_LT(withAmmo, 35);
    for (int i = 0; i < 20; ++i) {
        clearLoot();
        TestCreature* c = creature(400);
        c->cost = 349;
        c->dropLoot();
        EXPECT_EQ(ammo(), 0);
        c->kill();
    }
    world->player = nullptr;
    clearLoot();
}

// The ignored words count as whole words: "zombie" is refused, while "zombie7" is a proper alias.
// A refused word leaves the former alias and its registration in place.
TEST_F(BasicEnemyTest, TheAliasSetterIgnoresTheWordsOfThePoolsAndRegistersTheRest) {
    TestCreature* c = creature(400);
    // Counts the entries pointing at this creature, so a double registration shows as 2 where a
    // plain search would miss it.
    const auto registered = [&] {
        int n = 0;
        for (IActiveObject* o : world->objects->members)
            n += o == c;
        return n;
    };
    c->setAlias("guard1");
    EXPECT_EQ(registered(), 1);
    for (const char* word : {"", "null", "spider", "zombie"}) {
        c->setAlias(word);
        EXPECT_EQ(c->alias(), "guard1") << '"' << word << '"';
        EXPECT_EQ(registered(), 1) << '"' << word << '"';
    }
    c->setAlias("zombie7");
    EXPECT_EQ(c->alias(), "zombie7");
    EXPECT_EQ(registered(), 1) << "a second alias does not register it twice";
    c->kill();
    EXPECT_EQ(registered(), 0);
}

TEST_F(BasicEnemyTest, KillingACreatureWithoutAnAliasLeavesTheRegistryAlone) {
    CallTarget* other = target("lamp");
    TestCreature* c = creature(400);
    // A copy, not a reference, so the comparison after the kill sees a removed, added or reordered
    // entry.
    const std::vector<IActiveObject*> before = world->objects->members;
    c->kill();
    EXPECT_EQ(world->objects->members, before);
    (void)other;
}

// The id is 1000 less a distance term: 300 px gives 1000 - 9 = 991, and without a player 1000 -
// 1000 = 0. The time 12.9 is cut to 12, not rounded.
TEST_F(BasicEnemyTest, AnActionAlertsItTowardsItsAttackDirectionWithTheDistanceToThePlayer) {
    TestCreature* c = creature(400);
    BoxProp* hero = prop(Kind::PLAYER, Kind::GROUP_PLAYER, 700, c->y);
    world->player = hero;
    c->attackDir = BasicEnemy::DIR_RIGHT;
    world->elapsedTime = 12.9;
    c->action();
    EXPECT_TRUE(c->isAlert());
    EXPECT_EQ(c->dir(), BasicEnemy::DIR_RIGHT);
    EXPECT_EQ(c->alertId(), 1000 - 9) << "300 px is a distance term of 9";
    EXPECT_EQ(c->alertTime(), 12) << "whole seconds";
    world->player = nullptr;
    c->action();
    EXPECT_EQ(c->alertId(), 0) << "no player: the term is 1000";
}

// The fields are changed from their starting values, the creature is killed, and the pool hands
// the same object out again. What still differs afterwards was kept on purpose: the direction and
// the alias.
TEST_F(BasicEnemyTest, ANewLifeResetsTheAlertTargetAndLimitsFlagButKeepsDirAndAlias) {
    TestCreature* c = creature(400);
    c->setAlias("guard1");
    c->action();
    // Comes after action(), which turns the creature towards its attack direction and would
    // overwrite it.
    c->setDir(BasicEnemy::DIR_RIGHT);
    c->canJump = true;
    c->reflected = true;
    c->attackDir = -1;
    c->targetToAttack = ground;
    c->kill();
    TestCreature* again = creature(500);
    // An assert, because on a fresh object the reset checks below would prove nothing.
    ASSERT_EQ(again, c) << "the dead creature is reused";
    EXPECT_FALSE(c->isAlert());
    EXPECT_EQ(c->alertId(), 0);
    EXPECT_FALSE(c->canJump);
    EXPECT_FALSE(c->reflected);
    EXPECT_EQ(c->attackDir, 1);
    EXPECT_EQ(c->targetToAttack, nullptr);
    EXPECT_EQ(c->dir(), BasicEnemy::DIR_RIGHT);
    EXPECT_EQ(c->alias(), "guard1");
    EXPECT_TRUE(c->wheel && c->wheel->exists);
    EXPECT_EQ(c->wheel->group, Kind::GROUP_ZOMBIE);
    EXPECT_EQ(c->brain->state, State::STAND);
}

TEST_F(BasicEnemyTest, HealthComesFromTheTableTimesTheLevelsDifficulty) {
    RecordingLevel level;
    level.difficultCoef = 1.5;
    // Must be set before the creature is made, as its health is worked out then: 1 from the table
    // times 1.5. The level is a local, so the pointer is cleared at the end.
    world->level = &level;
    TestCreature* c = creature(400);
    EXPECT_DOUBLE_EQ(c->health, 1.5);
    EXPECT_GE(c->cost, 11);
    EXPECT_LE(c->cost, 16);
    EXPECT_TRUE(c->isEnemyGroup(Kind::GROUP_PLAYER));
    EXPECT_FALSE(c->isEnemyGroup(Kind::GROUP_ZOMBIE));
    world->level = nullptr;
}

// The wheel passes a blow on to its parent. When the creature has died and the wheel is released,
// parent is null and a further blow must answer false without reaching a creature.
TEST_F(BasicEnemyTest, BlowsOnTheWheelReachTheCreatureAndAWheelWithoutOneAnswersFalse) {
    TestCreature* c = creature(400);
    EnemyWheel* w = c->wheel;
    EXPECT_TRUE(w->blow(VorPoint(1, 0), VorPoint(w->x, w->y), 5));
    EXPECT_TRUE(c->dead);
    frame();
    EXPECT_FALSE(w->exists);
    EXPECT_EQ(w->parent, nullptr);
    EXPECT_FALSE(w->blow(VorPoint(1, 0), VorPoint(w->x, w->y), 5));
}

// The hit marks the creature dead and stores the force; removal, kill count, coins and the end of
// the head proxy come with the next update. Running that inside the bullet's hook would destroy
// bodies in the middle of a collision.
TEST_F(BasicEnemyTest, ACreatureShotDeadByTheHeroDiesAtItsNextUpdateCountsTheKillAndSpillsItsCoins) {
    TestCreature* c = creature(400);
    c->cost = 16;
    // Position and shape are given before create(), and the creature gets its pointer to the
    // finished proxy last.
    PartOf* head = PartOf::make(c, Kind::ENEMY_ZOMBIE_TRIGGER);
    head->setPosition(c->x, c->y - 24);
    head->initShape(14, 14);
    head->create();
    c->headTrigger = head;
    // The bullet is a local that never enters the world; calling the hook directly stands in for a
    // hit.
    BasicBullet bullet;
    bullet.damage = 2;
    bullet.byPlayer = true;
    bullet.speed.setPoint(-500, 0);
    c->bulletCollision(&bullet, VorPoint(c->x + 5, c->y));
    EXPECT_TRUE(c->dead);
    EXPECT_TRUE(c->exists) << "nothing is destroyed inside the hook";
    EXPECT_EQ(c->hitForce().x, -500);
    // Read after the hit but before the update, so the + 1 below shows that the kill is counted in
    // the update.
    const int kills = stats.count(Tracker::KILLS);
    frame();
    EXPECT_FALSE(c->exists);
    EXPECT_EQ(c->deaths, 1);
    EXPECT_EQ(stats.count(Tracker::KILLS), kills + 1);
    EXPECT_EQ(coins(), (std::vector<int32_t>{16}));
    EXPECT_FALSE(head->exists) << "its head proxy went with it";
    EXPECT_EQ(c->headTrigger, nullptr);

    TestCreature* other = creature(600);
    // The same bullet with the flag turned off, so the missing kill can come from nothing else.
    bullet.byPlayer = false;
    other->bulletCollision(&bullet, VorPoint(other->x, other->y));
    frame();
    EXPECT_EQ(stats.count(Tracker::KILLS), kills + 1) << "somebody else's kill";
}

// The tag is changed to a spider's wheel to stand for a former owner. If kill() left it or the
// group in place, the next creature to get this wheel from the pool would inherit them.
TEST_F(BasicEnemyTest, AKilledWheelGoesBackToItsTagAndTheUnknownGroup) {
    TestCreature* c = creature(400);
    EnemyWheel* w = c->wheel;
    w->tag = int32_t(Kind::SPIDER_WHEEL);
    c->kill();
    EXPECT_FALSE(w->exists);
    EXPECT_EQ(w->tag, int32_t(Kind::ENEMY_WHEEL));
    EXPECT_EQ(w->group, Kind::GROUP_UNKNOWN);
    EXPECT_EQ(w->parent, nullptr);
    TestCreature* again = creature(500);
    EXPECT_EQ(again->wheel, w) << "the pool's wheel serves the next life";
}

} // namespace
