// The hero's life: damage shared by armour and health, the aid kits' rescue, death into a
// ragdoll with the coin loss and the thrown-out weapon, the respawn as a ghost, the
// trophies and the ammunition asked for by loot.
#include "WorldObjectsFixture.h"

#include "game/controllers/JointController.h"
#include "game/core/Camera.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/effects/EffectSpark.h"
#include "game/effects/EffectSpirit.h"
#include "game/effects/EffectTrophy.h"
#include "game/gui/InventoryItem.h"
#include "game/gui/PresentMenu.h"
#include "game/helpers/ShopData.h"
#include "game/invisible/PlayerRespawn.h"
#include "game/levels/LevelBase.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerPart.h"
#include "game/objects/PlayerWheel.h"
#include "game/objects/ThingCoin.h"
#include "game/objects/ThingWeapon.h"
#include "game/support/GameDoubles.h"
#include "game/support/HeroLooks.h"
#include "game/support/ThingLooks.h"
#include "vorrel/VorMathTestHook.h"
#include "vorrel/physics/VorJoint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Counts the sparks of some kinds as they are made, although the pool hands a spark that
// has gone out to the next one: a spark is new when it was not there in the last look or
// started its animation again.
class SparkBirths {
public:
    explicit SparkBirths(std::vector<std::string> kinds) : _kinds(std::move(kinds)) {}
    // Looks at the world's effect layers once (after every frame); returns the new ones.
    int look(Universe& world) {
        int born = 0;
        // Holds the matching sparks of this look and replaces the last snapshot as a whole, so the
        // three layers must be walked in one go.
        std::vector<Seen> now;
        for (VorGroup* g : {&world.effectsGroup, &world.frontEffectsGroup, &world.bgEffects})
            for (VorObject* o : g->members) {
                auto* s = dynamic_cast<EffectSpark*>(o);
                // Sparks that have gone out or play another animation are left out of the snapshot
                // too, so one that returns in a later look counts as new.
                if (!s || !s->exists ||
                    std::find(_kinds.begin(), _kinds.end(), s->currentAnimationName()) == _kinds.end())
                    continue;
                auto was = std::find_if(_last.begin(), _last.end(), [s](const Seen& e) { return e.spark == s; });
                // A frame lower than last time means a restart: 5 then 0 counts, 5 then 6 does
                // not. A reused spark that had already passed its old frame would be missed, hence
                // a look after every frame.
                if (was == _last.end() || s->currentFrame < was->frame) ++born;
                now.push_back({s, s->currentFrame});
            }
        _last = std::move(now);
        total += born;
        return born;
    }
    // A test may set this back to zero without losing the snapshot, so sparks already seen are not
    // counted again.
    int total = 0;

private:
    // The pointer is only compared with those of the next look and not followed; the frame is a
    // copy from the time of the look.
    struct Seen {
        EffectSpark* spark;
        double frame;
    };
    std::vector<std::string> _kinds;
    std::vector<Seen> _last;
};

// The trophy overlay without its look: shown until the player closes it, then its callback.
class TrophyOverlay : public PresentMenu {
public:
    TrophyOverlay() : PresentMenu(NoParts{}) {}
    bool visible = false;
    void init(uint32_t) override {}
    // The callback passed here is ignored; close() runs onFinish instead.
    void show(Callback = nullptr) override { visible = true; }
    bool isVisible() const override { return visible; }
    // The callback is moved out and onFinish cleared before it runs, so a callback that opens the
    // overlay again can set a new onFinish without losing it here.
    void close() {
        visible = false;
        auto done = std::move(onFinish);
        onFinish = nullptr;
        if (done) done();
    }
};

// Puts a hero with restored health on a floor, with a named respawn point and a recording GUI, so
// tests can strike him and read the results from the world's groups. Most tests rely on the death
// being played in his next update, so a frame has to pass between the hit and the search for
// pieces.
class HeroLifeTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        // A fixed seed gives the same random draws in each run, which the tests on coin losses and
        // ammunition shares rely on.
        VorMathTestHook::seed(20261227);
        looks.install();
        looks.installModel();
        doubles::installThingLooks();
        // Twenty seconds of silence under each id, so that these sounds can be played and counted
        // without real recordings.
        for (const char* id : {"hero_dead", "action_aidkit", "coin_collect", "thing_collect", "coin_ground"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1,
                                          rt::Mixer::RATE));
        G::gameGui = &gui;
        Ground::make(Ground::RECT, 400, 520, 1600, 40);
        // The level names the respawn point by alias, so this string and the alias given below
        // have to stay the same.
        level.respawnAlias = "respawn1";
        world->level = &level;
        respawn.setAlias("respawn1");
        respawn.x = 200;
        respawn.y = 470;
        world->objects->add(&respawn);
        world->start();
        hero = Player::make(400, 470);
        world->player = hero;
        hero->restoreHealth();
        hero->updateEquipment();
        // Lets the hero come to rest on the floor before a test measures or strikes him.
        frame(15);
    }
    // The level and the respawn point are members of the test, so the world's links to them are
    // cut before the base class takes the world down.
    void TearDown() override {
        world->objects->remove(&respawn);
        world->level = nullptr;
        WorldObjectsTest::TearDown();
    }

    // The kinds in the hero's hands, first in hand.
    void arm(std::vector<uint32_t> kinds) {
        hero->weaponList.clear();
        for (uint32_t k : kinds)
            hero->weaponList.push_back(BasicWeapon::make(k));
        // At least two slots, or as many as there are weapons: one kind gives 2, three kinds give
        // 3.
        hero->weaponMax = std::max<int32_t>(2, int32_t(kinds.size()));
        hero->weaponIndex = 0;
        hero->updateEquipment();
    }
    // With false the result also includes pieces that no longer exist but stay in the group, which
    // is how a test can see that they are reused.
    std::vector<PlayerPart*> pieces(bool existing = true) const {
        std::vector<PlayerPart*> out;
        for (VorObject* o : world->objectsGroup.members)
            if (auto* p = dynamic_cast<PlayerPart*>(o); p && (!existing || p->exists)) out.push_back(p);
        return out;
    }
    // Returns the first existing piece of that slot, or null. Pieces of an earlier ragdoll must be
    // gone before a search, or an old one may be found.
    PlayerPart* piece(uint32_t slot) const {
        for (PlayerPart* p : pieces())
            if (p->variety == slot) return p;
        return nullptr;
    }
    // Registered joints that hold two pieces of the ragdoll, with their strengths.
    std::vector<double> ragdollJoints() const {
        std::vector<double> out;
        // A record may have no joint, or one whose physical joint is gone; both are passed over.
        // The casts on both bodies leave out joints that tie anything but two pieces.
        for (const JointRecord& r : world->joints->members)
            if (r.joint && r.joint->hasJoint() && dynamic_cast<PlayerPart*>(r.joint->body1) &&
                dynamic_cast<PlayerPart*>(r.joint->body2))
                out.push_back(r.maxStrength);
        return out;
    }
    std::vector<ThingCoin*> coins() const {
        std::vector<ThingCoin*> out;
        for (VorObject* o : world->fgObjectsGroup.members)
            if (auto* c = dynamic_cast<ThingCoin*>(o); c && c->exists) out.push_back(c);
        return out;
    }
    std::vector<ThingWeapon*> lyingWeapons() const {
        std::vector<ThingWeapon*> out;
        for (VorObject* o : world->objectsGroup.members)
            if (auto* w = dynamic_cast<ThingWeapon*>(o); w && w->exists) out.push_back(w);
        return out;
    }
    // Returns null once the spirit no longer exists, so a test can wait for the end of its flight
    // by calling this each frame.
    EffectSpirit* spirit() const {
        for (VorObject* m : world->frontEffectsGroup.members)
            if (auto* s = dynamic_cast<EffectSpirit*>(m); s && s->exists) return s;
        return nullptr;
    }
    // The killing blow lands; his next update plays the death.
    void killByBlow(const VorPoint& force = VorPoint(4, -2), double power = 2) {
        hero->blow(force, VorPoint(hero->x, hero->y), power);
        // The blow only marks him dead; this frame runs the update that makes the ragdoll.
        frame();
    }
    void space() {
        keys.keyDown(*VorKeyboard::keyCode("SPACEBAR"));
        keys.keyUp(*VorKeyboard::keyCode("SPACEBAR"));
    }
    void giveAidKit() { gui.inventory.addItem(InventoryItem::AIDKIT); }

    doubles::HeroLooks looks;
    doubles::RecordingGui gui;
    LevelBase level;
    PlayerRespawn respawn;
    Player* hero = nullptr;
};

// --- Death and respawn ---

TEST_F(HeroLifeTest, ABlowOfPowerTwoKillsHimIntoARagdollThatWaitsForTheSpiritWhichMakesHimAgainAsAGhost) {
    // The pistol comes first and so is in his hand; the second weapon lets the size of the list
    // show that he loses neither.
    arm({ShopData::WEAPON_WALTHER_P99, ShopData::WEAPON_WENCH_NAKED});
    G::numCoins = 200;
    hero->blow(VorPoint(4, -2), VorPoint(hero->x, hero->y), 2);
    EXPECT_TRUE(hero->dead);
    EXPECT_TRUE(hero->exists) << "the death waits for his own update";
    EXPECT_TRUE(pieces().empty());
    frame();

    // Six pieces joined to the body by five joints of strength 50.
    ASSERT_EQ(pieces().size(), 6u);
    // Comparing whole vectors checks the number of joints and the strength of each at once.
    EXPECT_EQ(ragdollJoints(), std::vector<double>(5, PlayerPart::STRENGTH_OF_JOINT));
    for (uint32_t slot : {PlayerPart::HEAD, PlayerPart::BODY, PlayerPart::HAND_LEFT, PlayerPart::HAND_RIGHT,
                          PlayerPart::LEG_LEFT, PlayerPart::LEG_RIGHT})
        EXPECT_NE(piece(slot), nullptr) << slot;
    EXPECT_FALSE(hero->exists);
    EXPECT_FALSE(hero->heroGroup->visible);
    EXPECT_EQ(world->camera->getTarget(), piece(PlayerPart::BODY));

    // A loss of 10 to 20 % spilled as coins of the same sum.
    const int32_t lost = 200 - G::numCoins;
    // Ten and twenty percent of his 200 coins.
    EXPECT_GE(lost, 20);
    EXPECT_LE(lost, 40);
    int32_t spilled = 0;
    for (ThingCoin* c : coins())
        spilled += c->getCost();
    EXPECT_EQ(spilled, lost);
    EXPECT_EQ(gui.coins.shown.back(), G::numCoins);

    // The weapon in hand lies in the world as a fake; he keeps it.
    const std::vector<ThingWeapon*> dropped = lyingWeapons();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0]->kind, ShopData::WEAPON_WALTHER_P99);
    EXPECT_EQ(hero->weaponList.size(), 2u);
    EXPECT_EQ(hero->weapon()->kind, ShopData::WEAPON_WALTHER_P99);

    EXPECT_EQ(stats.count(Tracker::DEATHS), 1);
    EXPECT_EQ(plays("hero_dead"), 1);
    EXPECT_EQ(gui.hides, 1);

    // The ragdoll lies without fading; the popup comes after two seconds.
    frame(2 * 35 + 5);
    EXPECT_EQ(gui.respawnPopups, 1);
    // With the two seconds before, the pieces have now lain longer than the seven seconds in which
    // they vanish after his return, so it is the waiting that keeps them.
    frame(7 * 35);
    ASSERT_EQ(pieces().size(), 6u);
    for (PlayerPart* p : pieces())
        EXPECT_DOUBLE_EQ(p->alpha(), 1);

    // The spirit flies from the body piece to the respawn point and makes him there.
    space();
    ASSERT_NE(spirit(), nullptr);
    // The limit of 300 frames ends the loop even if the spirit never arrives; the check after it
    // then fails.
    for (int i = 0; i < 300 && spirit(); ++i)
        frame();
    EXPECT_EQ(spirit(), nullptr);
    ASSERT_TRUE(hero->exists);
    EXPECT_FALSE(hero->dead);
    EXPECT_NEAR(hero->x, 200, 1);
    EXPECT_TRUE(hero->ghostMode());
    // As a ghost he is out of the player's group and gets it back when the mode ends.
    EXPECT_EQ(hero->group, Kind::GROUP_UNKNOWN);
    EXPECT_DOUBLE_EQ(hero->health, hero->totalHealth);
    EXPECT_EQ(world->player, hero);
    EXPECT_EQ(world->camera->getTarget(), hero);
    EXPECT_EQ(stats.count(Tracker::DEATHS), 1);
    // The pieces are now allowed to vanish by themselves, which they were not while he was dead.
    for (PlayerPart* p : pieces())
        EXPECT_TRUE(p->autoKill);

    // The old pieces are gone within seven seconds; the ghost mode is over.
    frame(7 * 35);
    EXPECT_TRUE(pieces().empty());
    EXPECT_FALSE(hero->ghostMode());
    EXPECT_EQ(hero->group, Kind::GROUP_PLAYER);
}

TEST_F(HeroLifeTest, TheSecondDeathReusesThePiecesOfTheFirst) {
    killByBlow();
    // Existing or not, the pieces are counted here, so the same number after the second death
    // means the old ones were taken up again.
    const std::vector<PlayerPart*> first = pieces(false);
    world->createPlayer(300, 470);
    frame(8 * 35); // the first ragdoll fades
    ASSERT_TRUE(pieces().empty());
    killByBlow();
    EXPECT_EQ(pieces().size(), 6u);
    EXPECT_EQ(pieces(false).size(), first.size()) << "no new pieces were constructed";
}

TEST_F(HeroLifeTest, TheKillingHitDecidesThePushOfTheBody) {
    struct Case {
        const char* name;
        // The lambdas reach hero through the test object, so each strikes the hero made for its
        // own case and not the one alive when the table was built.
        std::function<void()> hit;
        VorPoint force; // the impulse the body piece gets
    };
    BasicBullet bullet;
    bullet.damage = 5;
    // Divided by 20 this gives the push (30, -2) expected in the first case.
    bullet.speed.setPoint(600, -40);
    const std::vector<Case> cases = {
        {"bullet: its speed over 20", [&] { hero->bulletCollision(&bullet, VorPoint(hero->x, hero->y)); },
         VorPoint(30, -2)},
        {"blow: 1.5 times its force", [&] { hero->blow(VorPoint(-4, -2), VorPoint(hero->x, hero->y), 2); },
         VorPoint(-6, -3)},
        {"scripted: none", [&] { hero->resetForces(), hero->dead = true; }, VorPoint(0, 0)},
    };
    for (const Case& c : cases) {
        hero = Player::make(400, 470);
        world->player = hero;
        hero->restoreHealth();
        frame();
        c.hit();
        frame();
        ASSERT_FALSE(hero->exists) << c.name;
        EXPECT_NEAR(hero->hitForce().x, c.force.x, 1e-9) << c.name;
        EXPECT_NEAR(hero->hitForce().y, c.force.y, 1e-9) << c.name;
        // Only the direction of the body's speed is checked; the exact push is read from
        // hitForce(). The scripted death has no push, so neither check below applies to it.
        const double vx = piece(PlayerPart::BODY)->getVelocity().x;
        if (c.force.x > 0) { EXPECT_GT(vx, 0) << c.name; }
        if (c.force.x < 0) { EXPECT_LT(vx, 0) << c.name; }
        // The new life lets the old pieces vanish; otherwise piece() could find the body of the
        // previous case.
        world->createPlayer(400, 470);
        frame(8 * 35);
    }
}

TEST_F(HeroLifeTest, HeldByABarnacleHeDiesWithoutAHead) {
    // This is the hold in which his head stays behind when he dies.
    hero->freeze();
    killByBlow();
    EXPECT_EQ(pieces().size(), 5u);
    EXPECT_EQ(piece(PlayerPart::HEAD), nullptr);
    EXPECT_NE(piece(PlayerPart::BODY), nullptr);
    // A new life ends the hold: the next death keeps the head.
    world->createPlayer(400, 470);
    // The headless pieces must be gone before the second death, or they would be counted with the
    // new ones.
    frame(8 * 35);
    killByBlow();
    EXPECT_NE(piece(PlayerPart::HEAD), nullptr);
    EXPECT_EQ(pieces().size(), 6u);
}

TEST_F(HeroLifeTest, TheBackpackMakesASeventhPieceOnASixthJoint) {
    // Starts from no trophies, so the backpack is the one thing added to the six pieces and five
    // joints of a plain ragdoll.
    hero->resetTrophies();
    hero->giveTrophy(ShopData::TROPHY_BACKPACK);
    ASSERT_TRUE(hero->spriteBackpack->visible);
    killByBlow();
    EXPECT_EQ(pieces().size(), 7u);
    EXPECT_NE(piece(PlayerPart::BACKPACK), nullptr);
    EXPECT_EQ(ragdollJoints().size(), 6u);
}

TEST_F(HeroLifeTest, TheLossIsTenToTwentyPercentRoundedDownAndElevenStepsAtMost) {
    struct Case {
        int32_t coins, least, most;
    };
    // Nine coins lose 0.9 to 1.8, rounded down to 0 or 1; the larger sums give 100 to 200 and 300
    // to 600.
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {9, 0, 1}, {1000, 100, 200}, {3000, 300, 600}}) {
        std::vector<int32_t> losses;
        // The loss is drawn at random, so thirty deaths are needed to see its range.
        for (int i = 0; i < 30; ++i) {
            G::numCoins = c.coins;
            // Coins spilled by the previous death are removed, so the sum below belongs to this
            // one alone.
            for (ThingCoin* coin : coins())
                coin->kill();
            killByBlow();
            losses.push_back(c.coins - G::numCoins);
            int32_t spilled = 0;
            for (ThingCoin* coin : coins())
                spilled += coin->getCost();
            // The whole loss is taken off; at most eleven steps of it are spilled.
            EXPECT_LE(spilled, losses.back()) << c.coins;
            EXPECT_LE(coins().size(), 11u) << c.coins;
            // Up to 40 coins the steps are enough to spill the whole loss, so the two sums must
            // match.
            if (losses.back() <= 40) { EXPECT_EQ(spilled, losses.back()) << c.coins; }
            if (c.coins == 0) { EXPECT_TRUE(coins().empty()); }
            hero = Player::make(400, 470);
            world->player = hero;
            hero->restoreHealth();
        }
        EXPECT_EQ(*std::min_element(losses.begin(), losses.end()) >= c.least, true) << c.coins;
        EXPECT_EQ(*std::max_element(losses.begin(), losses.end()) <= c.most, true) << c.coins;
        // The draws must also spread: with 1000 coins the smallest loss has to be at most 150 and
        // the largest at least 150, so a constant loss at either end would fail.
        if (c.coins >= 1000) {
            EXPECT_LE(*std::min_element(losses.begin(), losses.end()), c.least + c.coins / 20) << c.coins;
            EXPECT_GE(*std::max_element(losses.begin(), losses.end()), c.most - c.coins / 20) << c.coins;
        }
    }
}

TEST_F(HeroLifeTest, TheRagdollOfAHeroStruckDownStandingFallsInOnePiece) {
    killByBlow();
    // Three seconds are enough for the pieces to land and for a joint too weak for the fall to
    // tear.
    frame(3 * 35);
    EXPECT_EQ(ragdollJoints().size(), 5u) << "no joint tore when the pieces landed";
    EXPECT_EQ(pieces().size(), 6u);
}

// --- Damage ---

TEST_F(HeroLifeTest, ArmourTakesNinetyPercentOfTheHitAndTheRestOfItsShareIsLost) {
    struct Case {
        const char* name;
        double armor, coef, power;
        double armorAfter, healthAfter;
        bool armoredAfter;
    };
    // The hit is multiplied by the coefficient, and armour takes nine tenths of it. With 0.1
    // armour and a hit of 1, armour's share is 0.9: it drops to 0, the missing 0.8 is not passed
    // on, and health loses 0.1. With coefficient 1.2 the shares are 1.08 and 0.12. Without armour
    // the whole 0.3 goes to health.
    const std::vector<Case> cases = {
        {"armour used up", 0.1, 1, 1, 0, 0.9, false},
        {"armour holds", 1.5, 1, 1, 0.6, 0.9, true},
        {"no armour", 0, 1, 0.3, 0, 0.7, false},
        {"armour coefficient", 1.5, 1.2, 1, 1.5 - 1.08, 1 - 0.12, true},
    };
    for (const Case& c : cases) {
        hero->resetTrophies();
        hero->health = 1;
        hero->armored = false;
        hero->updateEquipment(); // the armour bar hidden again
        if (c.armor > 0) hero->giveArmor();
        // giveArmor() puts the armour on; its amount is then replaced by that of the case.
        hero->armor = c.armor;
        // The coefficient of the trophy reset (1.2), back to 1 by a helmet and a basic suit.
        if (c.coef == 1) {
            // Each of the two takes 0.1 off the coefficient, 1.2 to 1.0.
            hero->giveTrophy(ShopData::TROPHY_HELMET_BASIC);
            hero->giveTrophy(ShopData::TROPHY_SUIT_BASIC);
        }
        // The expected numbers hold only for this coefficient, so a wrong one stops the test here.
        ASSERT_NEAR(hero->armorCoef(), c.coef, 1e-9) << c.name;
        // Emptied so that what the armour bar shows afterwards comes from this hit and not from
        // putting the armour on.
        gui.armor.shown.clear();
        hero->blow(VorPoint(0, 0), VorPoint(hero->x, hero->y), c.power);
        EXPECT_NEAR(hero->armor, c.armorAfter, 1e-9) << c.name;
        EXPECT_NEAR(hero->health, c.healthAfter, 1e-9) << c.name;
        EXPECT_EQ(hero->armored, c.armoredAfter) << c.name;
        EXPECT_EQ(gui.armor.visible, c.armoredAfter) << c.name;
        // rfind with position 0 tests whether the animation name begins with the armoured prefix.
        EXPECT_EQ(hero->spriteBody->currentAnimationName().rfind(Player::ARMORED, 0) == 0, c.armoredAfter)
            << c.name;
        if (c.armor > 0) { EXPECT_FALSE(gui.armor.shown.empty()) << c.name; }
        EXPECT_NEAR(gui.health.shown.back().first, c.healthAfter, 1e-9) << c.name;
        EXPECT_NEAR(gui.damages.back().first, c.healthAfter, 1e-9) << c.name;
        EXPECT_FALSE(hero->dead) << c.name;
    }
}

TEST_F(HeroLifeTest, BulletsAndBlastsHurtByTheArmourCoefficient) {
    hero->resetTrophies(); // armour coefficient 1.2
    BasicBullet bullet;
    bullet.damage = 0.5;
    hero->health = 1;
    hero->bulletCollision(&bullet, VorPoint(hero->x, hero->y));
    // 0.5 times 1.2 takes 0.6 off a full health of 1.
    EXPECT_NEAR(hero->health, 0.4, 1e-9);

    BasicObject source;
    source.damage = 2;
    // The loss is damage over distance in metres, times 0.3 and the armour coefficient: 2 / 10 *
    // 0.3 = 0.06 and 2 / 3 * 0.3 = 0.2, each times 1.2. At 10.5 m nothing is taken; 10 m is still
    // within reach.
    struct Case {
        double metres, loss;
        bool noPush;
    };
    for (const Case& c : std::vector<Case>{{10.5, 0, true}, {10, 0.06 * 1.2, false}, {3, 0.2 * 1.2, false}}) {
        hero->health = 1;
        // Thirty units of the world make one metre.
        source.x = hero->x + c.metres * 30;
        source.y = hero->y;
        EXPECT_EQ(hero->explode(&source, VorPoint(5, 0), VorPoint(hero->x, hero->y)), c.noPush) << c.metres;
        EXPECT_NEAR(hero->health, 1 - c.loss, 1e-9) << c.metres;
    }
    // Nearer than a tenth of a metre counts as a tenth, the floor every object's blast shares.
    source.damage = 0.01;
    // 1.5 units are 0.05 m, half of the floor. Counted as a tenth, the loss is 0.01 / 0.1 * 0.3 *
    // 1.2 = 0.036.
    source.setPosition(hero->x + 1.5, hero->y);
    hero->health = 1;
    EXPECT_FALSE(hero->explode(&source, VorPoint(5, 0), VorPoint(hero->x, hero->y)));
    EXPECT_NEAR(hero->health, 1 - 0.01 / BasicObject::MIN_BLAST_DISTANCE * 0.3 * 1.2, 1e-9);
    // A source on the very spot kills (finite numbers, no push), and a harmless one there
    // leaves him whole.
    source.setPosition(hero->x, hero->y);
    source.damage = 0;
    hero->health = 1;
    EXPECT_FALSE(hero->explode(&source, VorPoint(5, 0), VorPoint(hero->x, hero->y)));
    EXPECT_DOUBLE_EQ(hero->health, 1);
    source.damage = 1;
    // At the tenth of a metre the loss is 1 / 0.1 * 0.3 * 1.2 = 3.6, far over his health. The call
    // that kills returns true, so no push is asked for.
    EXPECT_TRUE(hero->explode(&source, VorPoint(5, 0), VorPoint(hero->x, hero->y)));
    EXPECT_TRUE(hero->dead);
    // A distance of zero must not end up as a division by zero in his health.
    EXPECT_TRUE(std::isfinite(hero->health));
    // Dead already: no more damage, and the world pushes the body.
    const double health = hero->health;
    // False this time, although the source has not moved: a body already dead takes the push and
    // no damage.
    EXPECT_FALSE(hero->explode(&source, VorPoint(5, 0), VorPoint(hero->x, hero->y)));
    EXPECT_EQ(hero->health, health);
}

TEST_F(HeroLifeTest, BulletsAndBlowsOnHisFootWheelStrikeHim) {
    hero->resetTrophies(); // armour coefficient 1.2
    ASSERT_NE(hero->wheel, nullptr);
    EXPECT_EQ(hero->wheel->parent, hero) << "the body it carries, as every foot wheel knows";
    BasicBullet bullet;
    bullet.damage = 0.25;
    hero->wheel->bulletCollision(&bullet, VorPoint(hero->x, hero->y + 20));
    // 0.25 times 1.2 is 0.3, the same as for a hit on the body; the blow below takes another 0.3.
    EXPECT_NEAR(hero->health, 0.7, 1e-9);
    EXPECT_TRUE(hero->wheel->blow(VorPoint(0, 0), VorPoint(hero->x, hero->y + 20), 0.25));
    EXPECT_NEAR(hero->health, 0.4, 1e-9);
}

TEST_F(HeroLifeTest, AnAidKitRescuesHimFromAnyHitButNotFromCriticalDamage) {
    giveAidKit();
    // The blow is fifty times his health; the kit still brings him back to full, so the size of
    // the hit does not matter.
    hero->blow(VorPoint(0, 0), VorPoint(hero->x, hero->y), 50);
    EXPECT_FALSE(hero->dead);
    EXPECT_DOUBLE_EQ(hero->health, hero->totalHealth);
    EXPECT_EQ(gui.inventory.quantityOf(InventoryItem::AIDKIT), 0);
    EXPECT_EQ(plays("action_aidkit"), 1);

    // Without a kit the same blow kills.
    hero->blow(VorPoint(0, 0), VorPoint(hero->x, hero->y), 50);
    EXPECT_TRUE(hero->dead);

    // Getting out of a wrecked car: the kit is used and he dies all the same.
    hero = Player::make(400, 470);
    hero->restoreHealth();
    giveAidKit();
    // Unlike a blow, this spends the kit without saving him.
    hero->criticalDamage();
    EXPECT_TRUE(hero->dead);
    EXPECT_TRUE(hero->isCriticalDamage());
    EXPECT_EQ(gui.inventory.quantityOf(InventoryItem::AIDKIT), 0);
    frame();
    EXPECT_FALSE(hero->exists);
    world->createPlayer(400, 470);
    // A new life has to clear the mark.
    EXPECT_FALSE(hero->isCriticalDamage());
}

TEST_F(HeroLifeTest, TheAutomaticAidKitWaitsForFortyPercentAndTheKeyUsesOneAtAnyHealth) {
    struct Case {
        const char* name;
        double health;
        bool automatic;
        int kitsLeft;
    };
    // The limit is inclusive: at 0.40 the automatic kit is used, at 0.41 it is not. A kit used by
    // the key is spent even at full health.
    const std::vector<Case> cases = {
        {"automatic at full health", 1, true, 2},
        {"automatic at 41 %", 0.41, true, 2},
        {"automatic at 40 %", 0.40, true, 1},
        {"the key at 90 %", 0.9, false, 1},
        {"the key at full health", 1, false, 1},
    };
    for (const Case& c : cases) {
        gui.inventory.clear();
        giveAidKit();
        giveAidKit();
        hero->health = c.health;
        hero->healing(c.automatic);
        EXPECT_EQ(gui.inventory.quantityOf(InventoryItem::AIDKIT), c.kitsLeft) << c.name;
        // Two kits left means none was used, so his health must be untouched; otherwise it must be
        // full.
        EXPECT_DOUBLE_EQ(hero->health, c.kitsLeft == 2 ? c.health : hero->totalHealth) << c.name;
    }
    // No kit: nothing, silently.
    gui.inventory.clear();
    hero->health = 0.1;
    hero->healing();
    EXPECT_DOUBLE_EQ(hero->health, 0.1);
}

TEST_F(HeroLifeTest, HealingRaisesTenParticlesOverAboutASecond) {
    giveAidKit();
    hero->health = 0.2;
    SparkBirths particles({EffectSpark::HEALING});
    hero->healing();
    for (int i = 0; i < 2 * 35; ++i) {
        frame();
        particles.look(*world);
        // After eleven frames some particles must still be missing, so making all ten at once
        // would fail.
        if (i == 10) { EXPECT_LT(particles.total, 10) << "they come one by one"; }
    }
    EXPECT_EQ(particles.total, 10);
}

TEST_F(HeroLifeTest, ATeleportKeepsTheWheelUnderTheBody) {
    ASSERT_NE(hero->wheel, nullptr);
    // The distance is measured before the teleport and must be the same after it.
    const double below = hero->wheel->y - hero->y;
    hero->teleport(700, 300);
    frame();
    EXPECT_NEAR(hero->x, 700, 1);
    EXPECT_NEAR(hero->wheel->x, 700, 1);
    EXPECT_NEAR(hero->wheel->y - hero->y, below, 1);
}

TEST_F(HeroLifeTest, ATeleportMovesTheLivingHeroAtOnceAndNeverTheDeadOne) {
    const double below = hero->wheel->y - hero->y;
    hero->teleport(700, 300);
    // Before any step: what reads his place in the same frame (the camera) finds him there.
    EXPECT_DOUBLE_EQ(hero->x, 700);
    EXPECT_DOUBLE_EQ(hero->y, 300);
    EXPECT_DOUBLE_EQ(hero->angle, 0);
    EXPECT_DOUBLE_EQ(hero->wheel->x, 700);
    EXPECT_DOUBLE_EQ(hero->wheel->y, 300 + below);
    frame(10);

    // Struck down (his death waits for his own update), then fallen into his ragdoll.
    hero->blow(VorPoint(4, -2), VorPoint(hero->x, hero->y), 2);
    ASSERT_TRUE(hero->dead);
    // Two stages are tried: dead but still existing, then replaced by the ragdoll after the frame.
    for (bool fallen : {false, true}) {
        if (fallen) frame();
        ASSERT_EQ(hero->exists, !fallen);
        const double at = hero->x;
        hero->teleport(100, 200);
        EXPECT_DOUBLE_EQ(hero->x, at) << fallen;
        frame();
        // He stood near 700, so staying more than 100 away from x = 100 shows that the refused
        // teleport is not carried out later by the step either.
        EXPECT_GT(std::abs(hero->x - 100), 100) << fallen;
    }
}

// --- Trophies ---

TEST_F(HeroLifeTest, TwoLifeTrophiesGive132InPlayAnd12AfterTheLevelIsReloaded) {
    hero->resetTrophies();
    hero->giveTrophy(ShopData::TROPHY_LIFE);
    hero->giveTrophy(ShopData::TROPHY_LIFE);
    // In play the second trophy brings the total to 1.32, which is more than two steps of 0.1;
    // replayed from the list below, the same two give 1.2.
    EXPECT_NEAR(hero->totalHealth, 1.32, 1e-9);
    EXPECT_NEAR(hero->health, 1.32, 1e-9);
    EXPECT_NEAR(gui.health.shown.back().second, 1.32, 1e-9);
    // A copy, since the reset below clears the hero's own list before it is replayed.
    const std::vector<uint32_t> saved = hero->trophyList;

    // The save reader: a reset, the trophies replayed, the equipment refreshed.
    hero->resetTrophies();
    EXPECT_DOUBLE_EQ(hero->totalHealth, 1);
    EXPECT_DOUBLE_EQ(hero->health, 1) << "capped at the new total";
    for (uint32_t k : saved)
        hero->addTrophy(k);
    // addTrophy() is followed by this refresh, as in a load, before the totals are compared.
    hero->updateEquipment();
    EXPECT_NEAR(hero->totalHealth, 1.2, 1e-9);
    EXPECT_NEAR(hero->health, 1.2, 1e-9);
    EXPECT_EQ(hero->trophyList, saved);
}

TEST_F(HeroLifeTest, EachTrophyDressesAndProtectsHimAsItShould) {
    struct Case {
        uint32_t kind;
        const char* suit;
        const char* helmet;
        double armorCoef, accuracyCoef;
        int32_t slots;
    };
    // After a reset the coefficient is 1.2 and each piece of protection lowers it: 0.1 for a
    // helmet or a plain suit, 0.2 for the military one. The last kind is unknown; it enters the
    // list and changes nothing else.
    const std::vector<Case> cases = {
        {ShopData::TROPHY_BELT, Player::GREEN, Player::NAKED, 1.2, 1, 3},
        {ShopData::TROPHY_BACKPACK, Player::GREEN, Player::NAKED, 1.2, 1, 3},
        {ShopData::TROPHY_ACCURACY, Player::GREEN, Player::NAKED, 1.2, 0.9, 2},
        {ShopData::TROPHY_SUIT_SCIENTIST, Player::ORANGE, Player::NAKED, 1.1, 1, 2},
        {ShopData::TROPHY_SUIT_MILITARY, Player::GRAY, Player::NAKED, 1.0, 1, 2},
        {ShopData::TROPHY_HELMET, Player::GREEN, Player::HELMET, 1.1, 1, 2},
        {ShopData::TROPHY_NAKED, Player::NAKED, Player::NAKED, 1.2, 1, 2},
        {ShopData::TROPHY_HELMET_BASIC, Player::GREEN, Player::GREEN, 1.1, 1, 2},
        {ShopData::TROPHY_SUIT_BASIC, Player::GREEN, Player::NAKED, 1.1, 1, 2},
        {999, Player::GREEN, Player::NAKED, 1.2, 1, 2},
    };
    for (const Case& c : cases) {
        hero->resetTrophies();
        hero->weaponMax = 2;
        hero->updateEquipment();
        // Cleared so that the line read below comes from this trophy.
        logs.clear();
        hero->giveTrophy(c.kind);
        EXPECT_EQ(hero->trophyList, std::vector<uint32_t>{c.kind}) << c.kind;
        EXPECT_EQ(hero->suit(), c.suit) << c.kind;
        EXPECT_EQ(hero->helmet(), c.helmet) << c.kind;
        EXPECT_NEAR(hero->armorCoef(), c.armorCoef, 1e-9) << c.kind;
        EXPECT_NEAR(hero->accuracyCoef(), c.accuracyCoef, 1e-9) << c.kind;
        EXPECT_EQ(hero->weaponMax, c.slots) << c.kind;
        EXPECT_EQ(hero->spriteBackpack->visible, c.kind == ShopData::TROPHY_BACKPACK) << c.kind;
        EXPECT_EQ(hero->spriteHead->currentAnimationName(), c.helmet) << c.kind;
        // The legs' animation name only has to begin with the suit, while the head's name above is
        // the helmet itself.
        EXPECT_EQ(hero->spriteLegs->currentAnimationName().rfind(c.suit, 0), 0u) << c.kind;
        // Written through a stream so that the number has the stream's short form: 1.0 gives "1",
        // not "1.0".
        std::ostringstream coef;
        coef << "Armor coef: " << c.armorCoef;
        EXPECT_EQ(lines(1).back(), coef.str()) << c.kind;
        if (c.slots == 3) { EXPECT_EQ(gui.weapons.max, 3) << c.kind; }

        // Replayed from a save: the slots and the naked suit only enter the list.
        hero->resetTrophies();
        hero->weaponMax = 2;
        hero->addTrophy(c.kind);
        EXPECT_EQ(hero->trophyList, std::vector<uint32_t>{c.kind}) << c.kind;
        // Belt and backpack widen the slots when given, but not when replayed, so a load has to
        // bring the number of slots from elsewhere.
        EXPECT_EQ(hero->weaponMax, 2) << c.kind;
        EXPECT_EQ(hero->suit(), c.kind == ShopData::TROPHY_NAKED ? Player::GREEN : c.suit) << c.kind;
        EXPECT_NEAR(hero->armorCoef(), c.armorCoef, 1e-9) << c.kind;
    }
}

TEST_F(HeroLifeTest, TheRagdollWearsHisSuitAndHelmet) {
    struct Case {
        const char* name;
        PlayerPart::Look look;
        std::vector<int32_t> frames; // head, body, right hand, left hand, right leg, left leg
    };
    // Hands have two looks here, naked and basic, so the orange and the grey suit share the basic
    // ones. A helmet value of "true" gives the basic head.
    const std::vector<Case> cases = {
        {"naked, bare head",
         {Player::NAKED, Player::NAKED, false},
         {PlayerPart::HEAD_NAKED, PlayerPart::BODY_NAKED, PlayerPart::HAND_RIGHT_NAKED, PlayerPart::HAND_LEFT_NAKED,
          PlayerPart::LEG_RIGHT_NAKED, PlayerPart::LEG_LEFT_NAKED}},
        {"scientist in a helmet",
         {Player::ORANGE, Player::HELMET, false},
         {PlayerPart::HEAD_HELMET, PlayerPart::BODY_ORANGE, PlayerPart::HAND_RIGHT_BASIC, PlayerPart::HAND_LEFT_BASIC,
          PlayerPart::LEG_RIGHT_ORANGE, PlayerPart::LEG_LEFT_ORANGE}},
        {"the level's lifeless figure",
         {Player::GRAY, "true", false},
         {PlayerPart::HEAD_BASIC, PlayerPart::BODY_GRAY, PlayerPart::HAND_RIGHT_BASIC, PlayerPart::HAND_LEFT_BASIC,
          PlayerPart::LEG_RIGHT_GRAY, PlayerPart::LEG_LEFT_GRAY}},
    };
    for (const Case& c : cases) {
        const std::vector<PlayerPart*> made = PlayerPart::make(600, 400, 1, c.look, -45);
        ASSERT_EQ(made.size(), 6u) << c.name;
        // make() returns the pieces in a fixed order, which the frames of each case follow.
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i]->currentFrame, c.frames[i]) << c.name << " piece " << i;
            // Pieces made directly wait like those of a fresh death; the permission to vanish
            // comes later.
            EXPECT_FALSE(made[i]->autoKill) << c.name;
            EXPECT_EQ(made[i]->group, Kind::GROUP_ENEMY_PART) << c.name;
        }
        // Cleared away before the next case builds its pieces on the same spot.
        for (PlayerPart* p : made)
            p->kill();
    }
    // Without a look: green suit, bare head.
    const std::vector<PlayerPart*> plain = PlayerPart::make(600, 400);
    EXPECT_EQ(plain[0]->currentFrame, PlayerPart::HEAD_NAKED);
    EXPECT_EQ(plain[1]->currentFrame, PlayerPart::BODY_GREEN);
}

TEST_F(HeroLifeTest, ATornOffHeadFliesUpAndBleedsFourPuffsTheBodyTwo) {
    // No push, so the speeds measured later come from the tearing and not from the blow.
    killByBlow(VorPoint(0, 0));
    PlayerPart* head = piece(PlayerPart::HEAD);
    ASSERT_NE(head, nullptr);
    VorJoint* neck = nullptr;
    // The head may be either body of the joint, so both ends are compared.
    for (const JointRecord& r : world->joints->members)
        if (r.joint && (r.joint->body1 == head || r.joint->body2 == head)) neck = r.joint;
    ASSERT_NE(neck, nullptr);
    frame(10); // the blow's own blood is gone
    SparkBirths blood({EffectSpark::BLOOD, EffectSpark::TOXIC_BLOOD});
    // This look records the sparks already there; the total is then reset, so what follows counts
    // new blood only.
    blood.look(*world);
    blood.total = 0;
    head->setVelocity(VorPoint(200, 0));
    // Removed through the registry of joints, so that the pieces learn of the loss and react to
    // it.
    world->joints->kill(neck);
    // Two percent of 200 is 4; the limit of 40 leaves room for what the tearing itself adds.
    EXPECT_LT(std::fabs(head->getVelocity().x), 40) << "2 % of its sideways speed is kept (200 before)";
    EXPECT_LT(head->getVelocity().y, -10) << "it jumps up";
    std::vector<int> perFrame;
    for (int i = 0; i < 20; ++i) {
        frame();
        perFrame.push_back(blood.look(*world));
    }
    EXPECT_EQ(blood.total, 6) << "four from the head, two from the body";
    // One puff from the head and one from the body in the first frame; the other four follow in
    // later frames.
    EXPECT_EQ(perFrame[0], 2) << "the first puffs of both at once";
}

TEST_F(HeroLifeTest, TwoTrophiesArrivingTogetherAreBothGiven) {
    TrophyOverlay overlay;
    cache._cachedAnimations.setValue(Art::TROPHIES, standIn(10, Art::TROPHIES));
    // instance() gives a reference to the shared pointer, so assigning to it puts this overlay in
    // place of the real one.
    PresentMenu::instance() = &overlay;
    hero->resetTrophies();
    EffectTrophy::make(ShopData::TROPHY_LIFE, hero->x, hero->y, 45);
    EffectTrophy::make(ShopData::TROPHY_HELMET, hero->x + 5, hero->y, 45);
    // The overlay has to be closed for its callback to run, so each one shown is closed at once
    // until both trophies are in the list. The limit of 400 frames ends the loop if one is lost.
    for (int i = 0; i < 400 && hero->trophyList.size() < 2; ++i) {
        frame();
        if (overlay.visible) overlay.close();
    }
    // The overlay is a local object, so the shared pointer must not keep its address after the
    // test.
    PresentMenu::instance() = nullptr;
    EXPECT_EQ(hero->trophyList, (std::vector<uint32_t>{ShopData::TROPHY_LIFE, ShopData::TROPHY_HELMET}));
    EXPECT_NEAR(hero->totalHealth, 1.1, 1e-9);
    EXPECT_EQ(hero->helmet(), Player::HELMET);
}

// --- Ammunition for loot and supply ---

TEST_F(HeroLifeTest, NeedOfAmmunitionIsDecidedByTheLastWeaponAlone) {
    // The weapons are made first, since arm() builds new ones, and their reserves are then set by
    // position in the same order.
    auto kit = [this](std::vector<std::pair<uint32_t, int32_t>> weapons) {
        std::vector<uint32_t> kinds;
        for (const auto& w : weapons)
            kinds.push_back(w.first);
        arm(kinds);
        for (size_t i = 0; i < weapons.size(); ++i)
            hero->weaponList[i]->supply = weapons[i].second;
    };
    const uint32_t WRENCH = ShopData::WEAPON_WENCH_NAKED, PISTOL = ShopData::WEAPON_WALTHER_P99,
                   MG = ShopData::WEAPON_MACHINE_GUN;
    ASSERT_EQ(BasicWeapon::make(MG)->chargerCapacity, 60);
    // The pistol has no reserve, but the machine gun is last and its 120 rounds are two full clips
    // of 60, so nothing is needed. With the two swapped below, the empty pistol decides.
    kit({{WRENCH, 0}, {PISTOL, 0}, {MG, 120}});
    EXPECT_FALSE(hero->isNeedAmmo());
    kit({{WRENCH, 0}, {MG, 120}, {PISTOL, 0}});
    EXPECT_TRUE(hero->isNeedAmmo());
    // A last weapon that uses no ammunition asks for none.
    kit({{WRENCH, 0}});
    EXPECT_FALSE(hero->isNeedAmmo());
    kit({{MG, 60}});
    EXPECT_TRUE(hero->isNeedAmmo()) << "one clip in reserve is still too little";
    kit({{WRENCH, 0}, {PISTOL, 0}, {MG, 120}});
    EXPECT_EQ(hero->getAmmoKinds(), (std::vector<uint32_t>{ShopData::WEAPON_WALTHER_P99 + 100,
                                                           ShopData::WEAPON_MACHINE_GUN + 100}));
    // Kinds passed in stay in front and those of his weapons follow, each 100 above its weapon;
    // the wrench adds nothing.
    EXPECT_EQ(hero->getAmmoKinds({7}), (std::vector<uint32_t>{7, 102, 115}));
}

TEST_F(HeroLifeTest, LootAsksForAmmunitionOnlyNowAndThenWhileTheReserveIsLow) {
    arm({ShopData::WEAPON_WENCH_NAKED, ShopData::WEAPON_AK47});
    BasicWeapon& ak = *hero->weaponList[1];
    const int32_t clip = ak.chargerCapacity;
    struct Case {
        int32_t supply;
        double least, most; // share of draws that give ammunition
    };
    // Three clips or more in reserve give nothing. Under two clips about half of the draws give
    // ammunition, and from two up to three about a quarter, with each limit checked from both
    // sides.
    for (const Case& c : std::vector<Case>{{3 * clip, 0, 0}, {10 * clip, 0, 0}, {2 * clip - 1, 0.47, 0.63},
                                           {2 * clip, 0.2, 0.35}, {3 * clip - 1, 0.2, 0.35}}) {
        ak.supply = c.supply;
        int given = 0;
        // A thousand draws keep the measured share well inside the ranges of the table.
        const int draws = 1000;
        for (int i = 0; i < draws; ++i) {
            const uint32_t k = hero->getAmmoKind();
            EXPECT_TRUE(k == ShopData::NONE || k == ShopData::AMMO_AK47) << k;
            given += k == ShopData::AMMO_AK47;
        }
        EXPECT_GE(double(given) / draws, c.least) << c.supply;
        EXPECT_LE(double(given) / draws, c.most) << c.supply;
        // Forcing skips both the draw and the look at the reserve: even ten clips get ammunition.
        EXPECT_EQ(hero->getAmmoKind(true), ShopData::AMMO_AK47) << "forced: always";
    }
    arm({ShopData::WEAPON_WENCH_NAKED});
    // Forcing cannot help when no weapon in the list uses ammunition.
    EXPECT_EQ(hero->getAmmoKind(true), ShopData::NONE);
}

} // namespace
