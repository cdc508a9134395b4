/*
 * Exercises what the world offers the rest of the game: blasts and their pushes, kill and headshot
 * streaks, the respawn popup and the spirit, the count of alerted enemies, the hero's controls,
 * the level record and the console commands. The base fixture makes a real world and surrounds it
 * with recording doubles through the global pointers. Tests then either move the world's clock by
 * hand or run frames, and read the outcome from the doubles, the objects or the console's lines.
 * Two derived fixtures add a dead hero with a respawn point, and a save store with a living hero.
 */
#include "game/core/Universe.h"

#include "game/Haldrun2.h"
#include "game/WorldFixture.h"
#include "game/core/AchiController.h"
#include "game/core/Art.h"
#include "game/core/Kind.h"
#include "game/core/PlayerController.h"
#include "game/core/SaveData.h"
#include "game/core/Tracker.h"
#include "game/effects/EffectSpirit.h"
#include "game/gui/GuiButton.h"
#include "game/gui/Shutter.h"
#include "game/helpers/InstanceCount.h"
#include "game/invisible/PlayerRespawn.h"
#include "game/levels/LevelBase.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerPart.h"
#include "game/objects/ThingAmmo.h"
#include "game/objects/ThingWeapon.h"
#include "game/support/GameDoubles.h"
#include "game/support/HeroLooks.h"
#include "game/support/ThingLooks.h"
#include "runtime/ArtLibrary.h"
#include "runtime/Bitmap.h"
#include "runtime/ClipData.h"
#include "runtime/MovieClip.h"
#include "runtime/Paths.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorAnimation.h"
#include "vorrel/debug/VorConsole.h"
#include "vorrel/physics/VorShape.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// An object that records every blast it hears and decides whether it handled it.
class Target : public BasicObject {
public:
    struct Blast {
        BasicObject* source;
        VorPoint impulse, point;
        bool byHero;
    };
    std::vector<Blast> blasts;
    bool handles = false;
    // Returning false leaves the push to the world, true suppresses it. The source must not be
    // null, since its damage is read here. The 1 added to the divisor keeps it above zero for a
    // push without a sideways part, and a source of damage 0 leaves the health as it was.
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byHero) override {
        blasts.push_back({source, impulse, point, byHero});
        // A blast that takes health as the objects do: damage over the push's size.
        health -= source->damage / (std::abs(impulse.x) + 1);
        return handles;
    }
};

// A character standing in the world (made, so existing) whose alert state the test sets.
class AlertEnemy : public BasicEnemy {
public:
    AlertEnemy() { exists = true; }
    void setAlert(bool on) { _isAlert = on; }
};

// A hero whose weapon in hand and melee state the test sets.
class ArmedHero : public Player {
public:
    bool melee = false;
    int restores = 0, equipmentUpdates = 0;
    // Starts without weapons: the tests give them.
    ArmedHero() {
        weaponList.clear();
        _weapon = nullptr;
    }
    bool isMelee() const override { return melee; }
    void restoreHealth() override {
        ++restores;
        Player::restoreHealth();
    }
    // Counts and does nothing else, unlike restoreHealth, which counts and then runs the real
    // code, so the health can be checked too.
    void updateEquipment() override { ++equipmentUpdates; }
    // Weapons are appended, so the order of the calls gives the slots: the first weapon is at
    // weaponIndex 0.
    void giveWeapon(uint32_t kind) { weaponList.push_back(BasicWeapon::make(kind)); }
};

class ServicesTest : public WorldTest {
protected:
    void SetUp() override {
        // Comes first because it makes the world, through makeWorld below, and the last lines here
        // write to that world.
        WorldTest::SetUp();
        G::statistic = &statistic;
        G::achievements = &achievements;
        G::controls = &controls;
        G::gameGui = &gui;
        looks.install();
        looks.installModel();
        doubles::installThingLooks();
        Haldrun2::tulvexAchievements = &service;
        controls.resetByDefaults();
        gui.shutter = &shutter;
        shutter.kind = Shutter::BASIC; // as a level start leaves it
        world->level = &level;
        world->elapsedTime = 100; // well past the streaks' start values
    }
    void TearDown() override {
        Haldrun2::tulvexAchievements = nullptr;
        // The world is destroyed while the console, the doubles and the level it points to are
        // still alive; only then is the console pointer cleared.
        world.reset();
        VorG::console = nullptr;
        WorldTest::TearDown();
    }
    std::unique_ptr<Universe> makeWorld() override {
        // The world registers its console commands when it is made.
        VorG::console = &console;
        return std::make_unique<Universe>();
    }

    template <class T = Target>
    T* body(double x, double y, double w = 6, double h = 6, bool canMove = true,
            uint32_t kind = VorShape::BOX) {
        // The world takes ownership and the returned pointer is a borrowed one. Shapes, mobility
        // and position are all set before create(), so that the physics body is made from them.
        auto* b = world->addToLayer(std::make_unique<T>(), Universe::LAYER_OBJECTS);
        auto s = std::make_shared<VorShape>();
        s->setKind(kind);
        s->setWidth(w);
        s->setHeight(h);
        s->setRadius(w / 2);
        s->setDensity(1);
        b->setShapes({s});
        b->setCanMove(canMove);
        b->x = x;
        b->y = y;
        b->create();
        return b;
    }

    // The space bar, down and up again.
    void space() {
        // No frame runs between press and release, so whatever answers the key must do so on the
        // key event itself. The name has to be a known one, as the result is dereferenced
        // unchecked.
        keys.keyDown(*VorKeyboard::keyCode("SPACEBAR"));
        keys.keyUp(*VorKeyboard::keyCode("SPACEBAR"));
    }
    void run(const std::string& line) {
        console.setInput(line);
        console.runInput();
    }
    // Counts over everything shown since the list was last cleared, so repeated checks in one test
    // are running totals.
    int motivators(const std::string& id) const {
        return int(std::count(gui.motivators.begin(), gui.motivators.end(), id));
    }

    VorConsole console;
    Tracker statistic;
    AchiController achievements;
    PlayerController controls;
    doubles::RecordingGui gui;
    doubles::HeroLooks looks;
    doubles::RecordingService service;
    Shutter shutter;
    LevelBase level;
};

// --- Explosions ---

TEST_F(ServicesTest, ThePushFallsWithTheDistanceBeyondOneMetreAndNeverDividesByLess) {
    // The source is a 6-pixel box; each target's near edge lies the given gap away from its
    // near edge (30 pixels a metre). The gap 0 is a target on the source itself.
    struct Case {
        double gapMetres;
        double factor; // of the push at one metre
    };
    // The factor is 1 over the gap, with the gap taken as at least 1 m: half a metre still gives
    // 1, and 2 m give 0.5.
    const Case cases[] = {{0, 1}, {0.5, 1}, {1, 1}, {2, 0.5}};
    for (const Case& c : cases) {
        // Without this the targets of the previous gap would still stand there and take up blasts
        // of their own.
        world->clear();
        auto* source = body<BasicObject>(0, 0, 6, 6, false);
        source->damage = 0; // a source of damage 0 hurts nobody, at any distance
        // For a gap of 2 m the target stands at 6 + 60 = 66: the source's 6 pixels, then 60 pixels
        // of space.
        auto* right = body(6 + c.gapMetres * 30, 0);
        auto* below = body(0, 6 + c.gapMetres * 30);
        // The reach of 4 m covers the largest gap of 2 m, so distance weakens the push here but
        // excludes no target.
        world->makeExplosion(4, 10, 0, source);
        ASSERT_EQ(right->blasts.size(), 1u) << c.gapMetres;
        ASSERT_EQ(below->blasts.size(), 1u) << c.gapMetres;
        const double full = 10.0 * 30; // force over one metre, in pixel units
        const Target::Blast& r = right->blasts[0];
        // Each axis carries the whole strength; it is not shared out by direction. At 2 m that is
        // 150 along x and 150 along y, with 2 percent, or 3, allowed either way.
        EXPECT_NEAR(std::abs(r.impulse.x), full * c.factor, full * c.factor * 0.02) << c.gapMetres;
        EXPECT_NEAR(std::abs(r.impulse.y), full * c.factor, full * c.factor * 0.02) << c.gapMetres;
        // At gap 0 there is no direction that leads away from the source, so only the sizes above
        // are checked.
        if (c.gapMetres > 0) {
            EXPECT_GT(r.impulse.x, 0) << "pushed away to the right";
            EXPECT_NEAR(r.impulse.y, -full * c.factor, full * c.factor * 0.02) << "level: pushed up";
            EXPECT_NEAR(below->blasts[0].impulse.y, full * c.factor, full * c.factor * 0.02)
                << "below: pushed down";
        }
        EXPECT_EQ(r.source, source);
        EXPECT_FALSE(r.byHero);
        for (Target* t : {right, below}) {
            EXPECT_TRUE(std::isfinite(t->blasts[0].impulse.x) && std::isfinite(t->blasts[0].impulse.y));
            EXPECT_TRUE(std::isfinite(t->blasts[0].point.x) && std::isfinite(t->blasts[0].point.y));
            EXPECT_EQ(t->health, 1) << c.gapMetres;
        }
        // The pushes were applied (nobody handled the blast): the bodies fly off, finitely.
        VorG::physics->pause = false;
        VorG::physics->update();
        // The velocity is checked after the physics step and then the object's own update, in that
        // order.
        right->update();
        EXPECT_TRUE(std::isfinite(right->velocity.x) && std::isfinite(right->velocity.y));
        EXPECT_GT(std::abs(right->velocity.x), 0) << c.gapMetres;
        // Physics runs for just the one step above, so the next case's bodies are not moved before
        // their blast.
        VorG::physics->pause = true;
    }
}

TEST_F(ServicesTest, AnObjectThatHandlesTheBlastIsNotPushedAndTheSourceNeverHearsItsOwn) {
    auto* source = body(0, 0, 6, 6, false);
    auto* handler = body(20, 0);
    handler->handles = true;
    // 400 pixels are over 13 m, far beyond the reach.
    auto* far = body(400, 0); // outside the square of half-side 4 m
    world->makeExplosion(4, 10, 0, source);
    // The source is a recording target as well and stands in the middle of its own blast, so an
    // empty list shows that it was left out.
    EXPECT_TRUE(source->blasts.empty());
    EXPECT_TRUE(far->blasts.empty());
    ASSERT_EQ(handler->blasts.size(), 1u);
    VorG::physics->pause = false;
    VorG::physics->update();
    handler->update();
    // The test above finds a sideways speed after an unhandled blast. Zero here means that
    // returning true held the push back.
    EXPECT_EQ(handler->velocity.x, 0);
}

TEST_F(ServicesTest, RocketsSpareTheirLaunchersKindAndTheHerosRocketsCountAsHisAndSpareNobody) {
    struct Case {
        uint32_t launchedBy;
        bool heroHit, bossKindHit, byHero;
    };
    // The projectile's looks, as plain one-frame stand-ins.
    VorAnimCache looks;
    for (const char* key : {Art::BULLET, Art::BULLET_TOXIC, Art::BULLET_ROCKET, Art::BULLET_FLARE,
                            Art::BULLET_GRENADE, Art::BULLET_ROCKET_RPG7, Art::BULLET_FIREBALL}) {
        auto a = std::make_shared<VorAnimation>();
        a->totalFrames = 1;
        a->frames->push_back(std::make_shared<const rt::Bitmap>(4, 4, 0xFFFFFFFFu));
        looks._cachedAnimations.setValue(key, a);
    }
    VorG::animationCache = &looks;
    // A boss's rocket passes over targets whose tag equals launchedBy. The hero's marker and 0
    // spare neither target, but only the marker makes the blast count as the hero's.
    const Case cases[] = {
        {Kind::ENEMY_ROBOBOT_BOSS, true, false, false},
        {BulletRocket::LAUNCHED_BY_HERO, true, true, true},
        {0, true, true, false},
    };
    for (const Case& c : cases) {
        world->clear();
        auto* rocket = body<BulletRocket>(0, 0);
        rocket->launchedBy = c.launchedBy;
        auto* hero = body(20, 0);
        // The tag is enough: a plain recording object with the hero's kind is treated by the blast
        // as the hero.
        hero->tag = int32_t(Kind::PLAYER);
        auto* boss = body(-20, 0);
        boss->tag = int32_t(Kind::ENEMY_ROBOBOT_BOSS);
        world->makeExplosion(2, 5, 0, rocket);
        EXPECT_EQ(hero->blasts.size(), c.heroHit ? 1u : 0u) << c.launchedBy;
        EXPECT_EQ(boss->blasts.size(), c.bossKindHit ? 1u : 0u) << c.launchedBy;
        // The size check above does not end the test when it fails, so the first element may be
        // missing here.
        if (!hero->blasts.empty()) {
            EXPECT_EQ(hero->blasts[0].byHero, c.byHero) << c.launchedBy;
        }
    }
}

TEST_F(ServicesTest, ABlastReachesAnObjectOnceForEachOfItsShapesInReachItsSensorsIncluded) {
    // Every explode hook decides its own damage, so an object of several shapes in reach is
    // hurt once a shape: the creatures' body and sensing shape twice, the spider boss's
    // three shapes three times. Shapes out of reach do not count.
    struct Case {
        const char* name;
        std::vector<std::pair<double, bool>> shapes; // x offset of each 6 px box, sensor
        size_t blasts;
    };
    const Case cases[] = {
        {"one solid shape", {{0, false}}, 1},
        {"a body and its sensor", {{0, false}, {0, true}}, 2},
        {"two bodies and a sensor", {{0, false}, {8, false}, {0, true}}, 3},
        {"a sensor alone", {{0, true}}, 1},
        {"one shape out of reach", {{0, false}, {300, false}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->clear();
        auto* source = body<BasicObject>(0, 0, 6, 6, false);
        auto* t = world->addToLayer(std::make_unique<Target>(), Universe::LAYER_OBJECTS);
        std::vector<std::shared_ptr<VorShape>> shapes;
        for (const auto& [dx, sensor] : c.shapes) {
            auto s = std::make_shared<VorShape>();
            s->setKind(VorShape::ORIENTED_BOX);
            s->setWidth(6);
            s->setHeight(6);
            s->setOffset(VorPoint(dx, 0));
            s->setDensity(1);
            s->setIsSensor(sensor);
            shapes.push_back(s);
        }
        t->setShapes(shapes);
        // One metre from the source, inside the reach of 2 m. A shape at offset 300 lies at 330
        // pixels, 11 m out, and adds no blast.
        t->x = 30;
        t->y = 0;
        t->create();
        world->makeExplosion(2, 1, 0, source);
        EXPECT_EQ(t->blasts.size(), c.blasts);
    }
}

TEST_F(ServicesTest, ABlastReachesTheFirstThirtyShapesOnly) {
    auto* source = body(0, 0, 6, 6, false);
    std::vector<Target*> targets;
    // Six rows of six boxes, 36 pixels apart, from -90 to 90 on both axes. The outermost are 3 m
    // off on an axis and the reach is 5 m, so the limit on shapes and not the distance leaves some
    // out.
    for (int i = 0; i < 36; ++i)
        targets.push_back(body(-90 + (i % 6) * 36, -90 + (i / 6) * 36, 4, 4));
    world->makeExplosion(5, 1, 0, source);
    // Each target has one shape, so the sum of blasts equals the number of target shapes reached.
    size_t heard = 0;
    for (Target* t : targets)
        heard += t->blasts.size();
    // Thirty shapes were queried; the source's own shape may be one of them.
    EXPECT_GE(heard, 29u);
    EXPECT_LE(heard, 30u);
}

TEST_F(ServicesTest, ABlastShakesTheScreenAndFeedsTheExplosionStreak) {
    auto* source = body(0, 0);
    world->makeExplosion(1, 1, 6, source);
    EXPECT_TRUE(world->earthquake->isStarted());
    // Two seconds lie within the three that join two blasts into one streak, so the second blast
    // brings the text.
    world->elapsedTime += 2;
    world->makeExplosion(1, 1, 6, source);
    EXPECT_EQ(motivators("moti_awesome_action"), 1);
}

TEST_F(ServicesTest, ABlastWithoutASourceBodyPushesNobody) {
    auto* target = body(0, 0);
    // Never given shapes nor created, so it has no physics body for a blast to start from.
    BasicObject bodiless;
    world->makeExplosion(4, 10, 2, &bodiless);
    world->makeExplosion(4, 10, 2, nullptr);
    EXPECT_TRUE(target->blasts.empty());
}

// --- Streaks ---

TEST_F(ServicesTest, HeadshotStreaksShowTheirTextsAndRestartAfterAPause) {
    const double t0 = world->elapsedTime;
    for (int i = 0; i < 5; ++i) {
        // Shots 1.4 s apart keep the streak going; the 1.6 s used further down break it. The first
        // four shots each have a text and the fifth adds none.
        world->elapsedTime = t0 + i * 1.4;
        world->motiHeadshot(i % 2 == 0);
    }
    EXPECT_EQ(gui.motivators, (std::vector<std::string>{"moti_headshot", "moti_double_headshot",
                                                        "moti_triple_headshot", "moti_multi_headshot"}));
    // Three of the five were the hero's.
    EXPECT_EQ(statistic.getStat(Tracker::HEADSHOTS), 3);
    EXPECT_EQ(achievements.list[AchiController::HEAD_HUNTER].value, 3);

    gui.motivators.clear();
    world->elapsedTime += 1.6;
    world->motiHeadshot(false);
    world->elapsedTime += 1.6;
    // Each pause is measured from the last headshot, so this one is a first shot again and repeats
    // the first text.
    world->motiHeadshot(false);
    EXPECT_EQ(gui.motivators, (std::vector<std::string>{"moti_headshot", "moti_headshot"}));
}

TEST_F(ServicesTest, KillStreaksShowTheirTextsFromTheSecondKillToTheFifth) {
    for (int i = 0; i < 7; ++i) {
        // 0.9 s between kills holds the streak and the 1.1 s below ends it. Of the seven kills the
        // first is silent, the second to fifth show a text, and the sixth and seventh show nothing
        // more.
        world->elapsedTime += 0.9;
        world->motiKill(false);
    }
    EXPECT_EQ(gui.motivators, (std::vector<std::string>{"moti_double_kill", "moti_triple_kill",
                                                        "moti_multi_kill", "moti_mega_kill"}));
    gui.motivators.clear();
    world->elapsedTime += 1.1;
    world->motiKill(false); // a single kill: nothing
    EXPECT_TRUE(gui.motivators.empty());
}

TEST_F(ServicesTest, TheHerosKillsCountTheirWeaponAndMeleeKillsColdSteel) {
    ArmedHero hero;
    hero.giveWeapon(ShopData::WEAPON_AK47);
    hero.giveWeapon(ShopData::WEAPON_SPADE);
    world->player = &hero;
    world->motiKill(true);
    hero.weaponIndex = 1;
    hero.melee = true;
    world->motiKill(true);
    world->motiKill(false); // somebody else's kill counts nothing
    hero.weaponIndex = 5;   // an empty slot: no weapon kill
    world->motiKill(true);
    // Kinds in the order of their first kill: 4 from the first slot, 16 from the second.
    EXPECT_EQ(statistic.weaponKinds, (std::vector<int32_t>{4, 16}));
    EXPECT_EQ(statistic.weaponKills, (std::vector<int64_t>{1, 1}));
    // The second and the fourth kill. The melee state is still set for the last one, which
    // therefore counts here although its slot holds no weapon.
    EXPECT_EQ(achievements.list[AchiController::COLD_STEEL].value, 2);
    // The hero is a local object, so the world must let go of him before the test returns.
    world->player = nullptr;
}

TEST_F(ServicesTest, FiveKillsOfOneBlastSubmitItsKeyOnceAndEveryFurtherKillAgain) {
    world->motiExplosion();
    // Four kills at the very moment of the blast, one short of the five needed.
    for (int i = 0; i < 4; ++i)
        world->motiKill(false);
    EXPECT_EQ(service.count("asxvkimryb"), 0);
    // At 0.3 s after the blast a kill still belongs to it and becomes the fifth.
    world->elapsedTime += 0.3;
    world->motiKill(false);
    EXPECT_EQ(service.count("asxvkimryb"), 1);
    EXPECT_EQ(world->achiExplosion, 5);
    world->motiKill(true);
    EXPECT_EQ(service.count("asxvkimryb"), 2);
    // Later than 0.3 s after the blast the count starts again.
    world->elapsedTime += 0.1;
    // Now 0.4 s after the blast. The kill is not counted, the count falls back to 0 and the
    // submissions stay at 2.
    world->motiKill(false);
    EXPECT_EQ(world->achiExplosion, 0);
    EXPECT_EQ(service.count("asxvkimryb"), 2);
}

TEST_F(ServicesTest, ASecondBlastSoonAfterTheFirstRestartsItsKills) {
    world->motiExplosion();
    for (int i = 0; i < 4; ++i)
        world->motiKill(false);
    // Still within the 0.3 s of the first blast, so the fall to 0 comes from the new blast and not
    // from the time running out.
    world->elapsedTime += 0.2;
    world->motiExplosion();
    EXPECT_EQ(world->achiExplosion, 0);
    // Had the first four kills been carried over, the first of these would be the fifth and would
    // submit the key.
    for (int i = 0; i < 4; ++i)
        world->motiKill(false);
    EXPECT_EQ(service.count("asxvkimryb"), 0);
    world->motiKill(false);
    EXPECT_EQ(service.count("asxvkimryb"), 1);
}

TEST_F(ServicesTest, TwoBlastsWithinThreeSecondsAreAwesomeOnceEveryThreeSecondsAndNotDuringAScene) {
    world->motiExplosion();
    // Counted from the first blast: those at 0 and 2 s make a pair and show the text at 2. The one
    // at 3 s comes 1 s after the text and is dropped. The one at 5.5 s is far enough from the text
    // but has no partner left.
    world->elapsedTime += 2;
    world->motiExplosion();
    EXPECT_EQ(motivators("moti_awesome_action"), 1);
    world->elapsedTime += 1;
    world->motiExplosion(); // within 3 s of the text: the streak restarts
    world->elapsedTime += 2.5;
    world->motiExplosion(); // the streak holds only this one
    EXPECT_EQ(motivators("moti_awesome_action"), 1);

    shutter.kind = Shutter::CUT_SCENE;
    // Ten seconds put this blast clear of both the last text and the last streak, so only the
    // scene can keep the text away.
    world->elapsedTime += 10;
    world->motiExplosion();
    world->elapsedTime += 1;
    world->motiExplosion(); // two in a row, but letterboxed: nothing, and the streak restarts
    world->elapsedTime += 1;
    shutter.kind = Shutter::BASIC;
    world->motiExplosion();
    EXPECT_EQ(motivators("moti_awesome_action"), 1);
    world->elapsedTime += 1;
    // The scene's blasts were forgotten, so the one before this opened a new streak and this one
    // completes it.
    world->motiExplosion();
    EXPECT_EQ(motivators("moti_awesome_action"), 2);
}

TEST_F(ServicesTest, AHardLandingShowsItsText) {
    world->motiCrazySelfKill();
    EXPECT_EQ(gui.motivators, std::vector<std::string>{"moti_crazy_self_kill"});
}

// --- The respawn popup and the spirit ---

TEST_F(ServicesTest, TheRespawnPopupComesTwoSecondsAfterDeathButNotDuringAScene) {
    world->start();
    world->motiRespawn();
    // 68 / 35 is about 1.94 s, just short of the two seconds. The four frames after it make 72 /
    // 35, about 2.06 s.
    frame(68); // 68 frames of 1/35 s
    EXPECT_EQ(gui.respawnPopups, 0);
    frame(4);
    EXPECT_EQ(gui.respawnPopups, 1);

    world->isCutScene = true;
    world->motiRespawn();
    // About 2.3 s, longer than the delay, so the missing popup is due to the scene and not to a
    // short wait.
    frame(80);
    EXPECT_EQ(gui.respawnPopups, 1);
    world->isCutScene = false;

    world->motiRespawn();
    // Less than a second: the popup is still pending when the world is cleared.
    frame(30);
    world->clear(); // a popup still waiting is dropped
    frame(80);
    EXPECT_EQ(gui.respawnPopups, 1);
}

// Adds what a spirit needs to fly: a dead hero in the world and a respawn point whose alias the
// level names.
class SpiritTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        level.respawnAlias = "respawn2";
        respawn.setAlias("respawn2");
        respawn.x = 500;
        respawn.y = 200;
        // Registered by hand because this member is constructed together with the fixture, before
        // SetUp makes the world and its registry.
        world->objects->add(&respawn);
        hero = world->addToLayer(std::make_unique<ArmedHero>(), Universe::LAYER_OBJECTS);
        hero->x = 40;
        hero->y = 60;
        hero->dead = true;
        world->player = hero;
    }
    void TearDown() override {
        // The respawn belongs to the fixture, not to the world. It leaves the registry while there
        // still is one, as the base TearDown destroys the world.
        world->objects->remove(&respawn);
        ServicesTest::TearDown();
    }
    // Finds the first spirit still in use, or null. A finished one may stay in the group with
    // exists off, and dynamic_cast turns an empty slot into null, so both are passed over.
    EffectSpirit* spirit() const {
        for (VorObject* m : world->frontEffectsGroup.members)
            if (auto* s = dynamic_cast<EffectSpirit*>(m); s && s->exists) return s;
        return nullptr;
    }

    PlayerRespawn respawn;
    ArmedHero* hero = nullptr;
};

TEST_F(SpiritTest, TheSpaceBarSendsTheSpiritFromTheCameraTargetToTheRespawnPoint) {
    world->motiRespawn(); // a popup waiting: dropped with the launch
    space();
    EffectSpirit* s = spirit();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->x, 40); // the camera follows nothing: from the hero
    EXPECT_EQ(s->y, 60);
    EXPECT_EQ(s->heading, 45);
    EXPECT_EQ(s->target.x, 500);
    EXPECT_EQ(s->target.y, 200);
    EXPECT_EQ(world->camera->getTarget(), s);
    EXPECT_TRUE(world->_isSpirit);
    EXPECT_EQ(gui.respawnHides, 1);
    world->start();
    // 100 frames are nearly 2.9 s. The popup asked for before the launch would have come up by
    // now.
    frame(100);
    EXPECT_EQ(gui.respawnPopups, 0);

    // A second press while it flies does nothing.
    space();
    int spirits = 0;
    for (VorObject* m : world->frontEffectsGroup.members)
        spirits += dynamic_cast<EffectSpirit*>(m) && m->exists;
    // At most one, not exactly one: after the 100 frames above the first spirit may already have
    // arrived.
    EXPECT_LE(spirits, 1);
}

TEST_F(SpiritTest, ADeathCompletedAfterTheSpiritSetOffOffersNoPopup) {
    // The space bar in the frame between the fatal blow and the death: the spirit flies
    // before the death asks for the offer.
    space();
    ASSERT_NE(spirit(), nullptr);
    world->motiRespawn();
    world->start();
    // Long enough for the two-second delay, had the request been accepted while the spirit was
    // flying.
    frame(100);
    EXPECT_EQ(gui.respawnPopups, 0);
}

TEST_F(SpiritTest, TheSpiritMakesTheHeroAgainAtTheWholeRespawnPointInGhostModeForAboutSixSeconds) {
    // Fractions are cut, not rounded: 120.7 must become 120 and not 121.
    respawn.x = 120.7;
    respawn.y = 340.2;
    space();
    EffectSpirit* s = spirit();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->target.x, 120);
    EXPECT_EQ(s->target.y, 340);
    world->start();
    int updates = 0;
    // Runs until the spirit is used up. The cap of 300 frames keeps the test from hanging if it
    // never arrives; the check below wants it there within 140 frames, which are 4 s.
    while (spirit() && updates < 300) {
        frame();
        ++updates;
    }
    EXPECT_EQ(spirit(), nullptr);
    EXPECT_LT(updates, 140);
    EXPECT_FALSE(world->_isSpirit);
    ASSERT_TRUE(hero->exists);
    EXPECT_FALSE(hero->dead);
    EXPECT_NEAR(hero->x, 120, 1);
    EXPECT_TRUE(hero->ghostMode());
    EXPECT_EQ(hero->group, Kind::GROUP_UNKNOWN) << "enemies ignore him while he blinks";
    // Brackets the six seconds: after 5 s he is still a ghost, and after 2 s more, 7 in all, he no
    // longer is.
    frame(5 * 35);
    EXPECT_TRUE(hero->ghostMode());
    frame(2 * 35);
    EXPECT_FALSE(hero->ghostMode());
    // With the ghost mode he also loses the neutral group, so enemies notice him again, and the
    // blinking must leave him fully opaque.
    EXPECT_EQ(hero->group, Kind::GROUP_PLAYER);
    EXPECT_DOUBLE_EQ(hero->spriteBody->alpha(), 1);
}

TEST_F(SpiritTest, TheSpiritStartsAtTheCameraTarget) {
    auto* anchor = body<BasicObject>(-300, -100);
    // The target lies far from the hero at 40, 60, so the start position tells which of the two
    // was taken.
    world->camera->setTarget(anchor);
    space();
    ASSERT_NE(spirit(), nullptr);
    EXPECT_EQ(spirit()->x, -300);
    EXPECT_EQ(spirit()->y, -100);
}

TEST_F(SpiritTest, NoSpiritWhileItMayNotFly) {
    struct Case {
        const char* name;
        std::function<void()> set, unset;
    };
    // Each row raises one obstacle and takes it away again, so every refusal has a single cause.
    // For the last row no respawn carries the alias respawn9.
    const Case cases[] = {
        {"scene", [&] { world->isCutScene = true; }, [&] { world->isCutScene = false; }},
        {"display not allowed", [&] { gui.allowShowGui = false; }, [&] { gui.allowShowGui = true; }},
        {"console shown", [&] { console.show(); }, [&] { console.hide(); }},
        {"hero alive", [&] { hero->dead = false; }, [&] { hero->dead = true; }},
        {"no player", [&] { world->player = nullptr; }, [&] { world->player = hero; }},
        {"no respawn start", [&] { level.respawnAlias = "respawn9"; },
         [&] { level.respawnAlias = "respawn2"; }},
    };
    for (const Case& c : cases) {
        c.set();
        space();
        EXPECT_EQ(spirit(), nullptr) << c.name;
        EXPECT_FALSE(world->_isSpirit) << c.name;
        c.unset();
    }
    // With all obstacles gone the same key press works. Without this check the refusals above
    // could come from a setup in which no spirit ever flies.
    space();
    EXPECT_NE(spirit(), nullptr);
}

TEST_F(SpiritTest, CreatePlayerMakesTheHeroAtThePointAndLetsHisOldPartsFade) {
    auto* part = world->addToLayer(std::make_unique<PlayerPart>(), Universe::LAYER_OBJECTS);
    // Sets the spirit flag that createPlayer has to clear. The spirit's arrival is not awaited;
    // the call below is made directly.
    space();
    hero->health = 0;
    // A total other than the usual 1 shows that the health is filled up to the hero's own total
    // and not to a fixed value.
    hero->totalHealth = 1.2;
    world->createPlayer(500, 200);
    EXPECT_EQ(world->player, hero); // the one hero object, made again
    EXPECT_EQ(G::player, hero);
    EXPECT_FALSE(hero->dead);
    // Read back from his physics body, to the engine's single precision.
    EXPECT_NEAR(hero->x, 500, 1e-3);
    EXPECT_NEAR(hero->y, 200, 1e-3);
    EXPECT_DOUBLE_EQ(hero->health, 1.2);
    EXPECT_EQ(hero->restores, 1);
    EXPECT_EQ(hero->equipmentUpdates, 1);
    EXPECT_EQ(world->camera->getTarget(), hero);
    EXPECT_TRUE(part->autoKill);
    EXPECT_EQ(gui.shows, 1);
    EXPECT_FALSE(world->_isSpirit);
}

// --- Alerted enemies and the hero's controls ---

TEST_F(ServicesTest, TheAlertCountIsTakenEveryHalfSecond) {
    auto* a = world->addToLayer(std::make_unique<AlertEnemy>(), Universe::LAYER_OBJECTS);
    auto* b = world->addToLayer(std::make_unique<AlertEnemy>(), Universe::LAYER_OBJECTS);
    // Alerted but killed before the first count, so it must not be included.
    auto* gone = world->addToLayer(std::make_unique<AlertEnemy>(), Universe::LAYER_OBJECTS);
    a->setAlert(true);
    gone->setAlert(true);
    gone->kill();
    world->start();
    // The first frame after the start already takes a count; the half second runs from there.
    frame(1);
    EXPECT_EQ(world->enemiesOnAlert, 1);
    b->setAlert(true);
    frame(17); // 17/35 s: not yet half a second since the count
    EXPECT_EQ(world->enemiesOnAlert, 1);
    // The eighteenth frame since the count makes 18 / 35, about 0.51 s, and the second enemy is
    // seen.
    frame(1);
    EXPECT_EQ(world->enemiesOnAlert, 2);
}

TEST_F(ServicesTest, TheHeroFollowsTheBoundKeysAndTheArrowsAndFiresUnlessThePressWasOnAButton) {
    BasicObject hero;
    world->player = &hero;
    world->start();
    // The first four entries are up, down, left and right, as the cases below show, so W loses the
    // binding it had.
    controls.setKeyboard(std::string("I,K,J,L,E,R,Q,H"));
    struct Case {
        const char* key;
        bool BasicObject::*flag;
    };
    // Every direction appears twice, once by its bound key and once by its arrow, because the
    // arrows work beside the bindings. The member pointer lets one loop check all four flags.
    const Case cases[] = {{"I", &BasicObject::isUp},    {"UP", &BasicObject::isUp},
                          {"L", &BasicObject::isRight}, {"RIGHT", &BasicObject::isRight},
                          {"K", &BasicObject::isDown},  {"DOWN", &BasicObject::isDown},
                          {"J", &BasicObject::isLeft},  {"LEFT", &BasicObject::isLeft}};
    hero.isControlled = true;
    for (const Case& c : cases) {
        keys.keyDown(*VorKeyboard::keyCode(c.key));
        // The flags follow the keys when a frame runs, so a frame is needed after the press and
        // another after the release.
        frame(1);
        EXPECT_TRUE(hero.*c.flag) << c.key;
        keys.keyUp(*VorKeyboard::keyCode(c.key));
        frame(1);
        EXPECT_FALSE(hero.*c.flag) << c.key;
    }
    keys.keyDown(*VorKeyboard::keyCode("W")); // no longer bound
    frame(1);
    EXPECT_FALSE(hero.isUp);
    keys.keyUp(*VorKeyboard::keyCode("W"));

    auto clip = [](const char* name) {
        return std::make_unique<rt::MovieClip>(
            rt::ClipData::parse("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect "
                                "width='10' height='10'/></svg>",
                                "test", name));
    };
    auto pause = clip("BtnGamePause_mc");
    // A picture inside the button. A press that lands on it must count as a press on the button,
    // so the parents have to be looked at as well.
    auto* icon = pause->addChild(clip("Icon_mc"));
    auto other = clip("Crate_mc");
    struct Press {
        rt::DisplayObject* on;
        bool fires;
    };
    // The display's own button takes the press above its picture.
    rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
    auto button = std::make_unique<GuiButton>("BtnGameHelp_mc");
    // The assets were needed only to build the button. The directory is put back and the cached
    // art dropped, so nothing of it stays for later tests.
    rt::setAssetsDir("");
    rt::ArtLibrary::clearCache();
    // A press on nothing or on an ordinary clip fires; one on a button, on its picture or on a
    // GuiButton does not.
    for (const Press& p : {Press{nullptr, true}, Press{pause.get(), false}, Press{icon, false},
                           Press{other.get(), true}, Press{button.get(), false}}) {
        mouse.buttonDown(p.on);
        frame(1);
        EXPECT_EQ(hero.isAttack, p.fires);
        mouse.buttonUp();
        frame(1);
        EXPECT_FALSE(hero.isAttack);
    }

    // Not obeying: the inputs are left alone.
    hero.isControlled = false;
    // The arrow worked in the loop above while isControlled was set, so the flag staying off here
    // is the work of that switch alone.
    keys.keyDown(*VorKeyboard::keyCode("UP"));
    frame(1);
    EXPECT_FALSE(hero.isUp);
    world->player = nullptr;
}

// --- The level record ---

class RecordTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        dir = std::filesystem::path(::testing::TempDir()) / ("services_record_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        // The store directory is set before SaveData is made, so the record belongs to this test
        // and not to another store.
        rt::setStoreDir(dir.string());
        save = std::make_unique<SaveData>();
        G::saveData = save.get();
        hero = world->addToLayer(std::make_unique<doubles::FakePlayer>(), Universe::LAYER_OBJECTS);
        // An object that does not exist counts as no hero, and then makeSave files nothing.
        hero->exists = true; // placed in the level
        G::player = hero;
        world->player = hero;
    }
    void TearDown() override {
        // The record is closed before its directory is given up and deleted.
        save.reset();
        rt::setStoreDir("");
        std::filesystem::remove_all(dir);
        ServicesTest::TearDown();
    }
    std::filesystem::path dir;
    std::unique_ptr<SaveData> save;
    doubles::FakePlayer* hero = nullptr;
};

TEST_F(RecordTest, MakeSaveFilesTheHeroUnderTheRunningLevel) {
    level.levelIndex = 6;
    G::numCoins = 55;
    world->makeSave();
    EXPECT_EQ(save->cookie.read("level6")["coins"], 55);
    EXPECT_EQ(save->availableLevels, 6);
    hero->kill();
    world->makeSave(); // no hero in the world: nothing
    // A fresh level number makes a wrong save visible: level 6 has a record already, level 7 must
    // still have none.
    level.levelIndex = 7;
    world->makeSave();
    EXPECT_TRUE(save->cookie.read("level7").is_null());
}

TEST_F(RecordTest, LoadSaveSkipsLevelsOneAndThreeAndASwitchedOffPermissionOnce) {
    struct Case {
        int32_t level;
        bool permission, applies;
    };
    // The second row withholds the permission once. Levels 1 and 3 are skipped although it is
    // given, while 5 and 16 load.
    const Case cases[] = {
        {5, true, true}, {5, false, false}, {1, true, false}, {3, true, false}, {16, true, true}};
    for (const Case& c : cases) {
        level.levelIndex = c.level;
        world->isCanLoadSave = c.permission;
        // A marker value: loading without a record puts the coins to 0, so a remaining 99 proves
        // that the load was skipped.
        G::numCoins = 99;
        world->loadSave();
        EXPECT_EQ(G::numCoins, c.applies ? 0 : 99) << c.level; // no record: the default kit
        // The permission is back on after each call, so switching it off holds back one load and
        // not the ones after it.
        EXPECT_TRUE(world->isCanLoadSave) << c.level;
    }
}

// --- Console commands ---

TEST_F(ServicesTest, ConsoleCommandsWithoutTheirArgumentSayWhatTheyNeed) {
    run("action");
    run("living");
    run("existing");
    run("gun");
    run("completed");
    // Five commands but four replies: one of them stays silent in this setup.
    EXPECT_EQ(lines(2), (std::vector<std::string>{"Need alias of the object.", "Need group name.",
                                                  "Need group name.", "Needs arguments."}));
}

TEST_F(ServicesTest, LivingAndExistingListTheLayersMembers) {
    auto* alive = world->addToLayer(std::make_unique<AlertEnemy>(), Universe::LAYER_FG_OBJECTS);
    auto* dead = world->addToLayer(std::make_unique<AlertEnemy>(), Universe::LAYER_FG_OBJECTS);
    dead->tag = 42;
    dead->kill();
    (void)alive;
    run("living fgObjectsGroup");
    run("existing fgObjectsGroup");
    // This group and the unknown name after it get the same reply, so a misspelt name cannot be
    // told from a group with nothing to list.
    run("living sortedGroup");
    run("living nosuchgroup");
    // A tag is added in brackets behind the class, here 42; the member without a tag shows the
    // class alone.
    EXPECT_EQ(lines(3), (std::vector<std::string>{"[object (anonymous namespace)::AlertEnemy]",
                                                  "[object (anonymous namespace)::AlertEnemy] (42)",
                                                  "No objects in the group.", "No objects in the group."}));
}

TEST_F(ServicesTest, StatsListsTheConstructionCountsUnderTheirHeadings) {
    // The counts are global to the program. They are cleared here against earlier tests and at the
    // end for later ones.
    InstanceCount::reset();
    InstanceCount::constructed("Barrel");
    InstanceCount::constructed("Barrel");
    run("stats");
    std::vector<std::string> out = lines(3);
    ASSERT_EQ(out.size(), 2u + 48 + 3 + 14 + 3 + 1);
    EXPECT_EQ(out[0], "Objects");
    EXPECT_EQ(out[1], std::string(21, '-'));
    EXPECT_EQ(out[2], "0 - ActionMarker");
    EXPECT_EQ(out[5], "2 - Barrel");
    EXPECT_EQ(out[49], "0 - ZombiePart");
    EXPECT_EQ(out[50], "");
    EXPECT_EQ(out[51], "Enemies");
    EXPECT_EQ(out[53], "0 - EnemyZombie");
    EXPECT_EQ(out[67], "");
    EXPECT_EQ(out[68], "Effects");
    EXPECT_EQ(out[70], "0 - EffectAnimParticle");
    InstanceCount::reset();
}

TEST_F(ServicesTest, GunDropsAWeaponAndFourAmmunitionBoxesAboveThePlayer) {
    run("gun 4"); // no player: nothing
    BasicObject hero;
    hero.x = 100;
    hero.y = 300;
    world->player = &hero;
    // Not a number, so nothing is dropped. The totals of one weapon and four boxes below cover all
    // three commands together.
    run("gun x");
    run("gun 4");
    int weapons = 0, ammo = 0;
    for (VorObject* m : world->objectsGroup.members) {
        if (auto* w = dynamic_cast<ThingWeapon*>(m)) {
            ++weapons;
            EXPECT_EQ(w->kind, 4u);
            EXPECT_EQ(w->x, 100);
            // y grows downwards, so 50 pixels above the hero at 300 is 250.
            EXPECT_EQ(w->y, 250);
        }
        if (auto* a = dynamic_cast<ThingAmmo*>(m)) {
            ++ammo;
            // The boxes fit the weapon: weapon 4 comes with ammunition of kind 104.
            EXPECT_EQ(a->kind, 104u);
            EXPECT_EQ(a->y, 250);
        }
    }
    EXPECT_EQ(weapons, 1);
    EXPECT_EQ(ammo, 4);
    world->player = nullptr;
}

TEST_F(ServicesTest, CompletedSetsTheUnlockedLevelsInMemoryWithinTheStageMap) {
    std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("services_completed_" + std::to_string(::getpid()));
    rt::setStoreDir(dir.string());
    {
        SaveData save;
        G::saveData = &save;
        save.availableLevels = 2;
        run("completed 12");
        EXPECT_EQ(save.availableLevels, 12);
        // Held at 16, the last level. The text in the next command is no number and leaves the
        // value alone.
        run("completed 40");
        EXPECT_EQ(save.availableLevels, 16);
        run("completed nine");
        EXPECT_EQ(save.availableLevels, 16);
        // The command changes the number in memory and writes no record, so the store still has
        // nothing under this key.
        EXPECT_TRUE(save.cookie.read("levels").is_null());
        // The global pointer is cleared before the local record ends with this block, and the
        // block ends before the store directory is removed.
        G::saveData = nullptr;
    }
    rt::setStoreDir("");
    std::filesystem::remove_all(dir);
}

TEST_F(ServicesTest, ActionAndObjectsReachTheObjectRegistry) {
    PlayerRespawn start; // a respawn joins the registry when it is constructed
    start.setAlias("door1");
    run("objects");
    run("action nobody");
    EXPECT_EQ(lines(3), std::vector<std::string>{"door1 [object PlayerRespawn]"});
    // The failed search is reported in the name of the console, the one who asked, together with
    // the alias that was not found.
    EXPECT_EQ(lines(1).back(), "Object \"console\" can't find object \"nobody\".");
    // A local object: it has to leave the registry before it is destroyed at the end of the test.
    world->objects->remove(&start);
}

TEST_F(ServicesTest, CommandsOfAWorldThatIsGoneDoNothing) {
    // The console belongs to the fixture and outlives the world, so the commands the world
    // registered can still be typed. They must notice that it is gone and print nothing.
    world.reset();
    G::universe = nullptr;
    run("gun 4");
    run("living all");
    EXPECT_TRUE(lines(2).empty());
    EXPECT_TRUE(lines(3).empty());
}

} // namespace
