// The armed hero on real ground: the factory and re-creation, aiming at the mouse on either
// side, the melee sweep on the weapon's points, firing a rifle through a clip and the reload
// that follows by itself, switching through the weapon bar.
#include "WorldObjectsFixture.h"

#include "game/support/GameDoubles.h"
#include "game/support/HeroLooks.h"
#include "game/core/Kind.h"
#include "game/core/PlayerController.h"
#include "game/effects/EffectBulletCase.h"
#include "game/effects/EffectSpark.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerWheel.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSound.h"
#include "vorrel/VorSprite.h"
#include "vorrel/debug/VorConsole.h"
#include "vorrel/physics/VorShape.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// A fixed box of a faction that records the blows it takes.
class Target : public BasicObject {
public:
    struct Blow {
        VorPoint impulse, point;
        double power;
        bool byPlayer;
    };
    std::vector<Blow> blows;
    // What blow() answers. True tells the striker that the blow was swallowed, and he then makes
    // no sparks.
    bool absorbs = false;

    // A square of the given size. The shape, flags and position are set first and create() comes
    // last. As it cannot move, a blow does not shift it and a second swing finds it in the same
    // place.
    Target(uint32_t faction, double px, double py, double size) {
        group = faction;
        tag = int32_t(Kind::BOX_SMALL);
        collisionFlag = Flag::OBJECT;
        auto s = std::make_shared<VorShape>();
        s->setWidth(size);
        s->setHeight(size);
        setShapes({s});
        setCanMove(false);
        setPosition(px, py);
        create();
    }
    // Nothing is ever broken or lost here, so the same target can be struck again and the number
    // of records is the number of hits.
    bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer) override {
        blows.push_back({impulse, point, power, byPlayer});
        return absorbs;
    }
};

class PlayerTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        looks.install();
        // The bullets' pictures go straight into the cache under their keys, so that a shot finds
        // them there.
        for (const char* key : {Art::BULLET_TOXIC, Art::BULLET_ROCKET, Art::BULLET_FLARE, Art::BULLET_GRENADE,
                                Art::BULLET_ROCKET_RPG7, Art::BULLET_FIREBALL})
            cache._cachedAnimations.setValue(key, standIn(2, key));
        models.add(ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_BODY);
        for (const char* id : {"attack_ak47", "reload_ak47", "misfire", "action_weapon_switch", "attack_sword",
                               "attack_waltherp99", "reload_basic", "hit_meat2"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1,
                                          rt::Mixer::RATE));
        controls.resetByDefaults();
        G::controls = &controls;
        G::gameGui = &gui;
        Ground::make(Ground::RECT, 400, 520, 1600, 40);
        world->start();
        hero = Player::make(400, 470);
        world->player = hero;
        hero->updateEquipment();
        settle();
    }
    // The fixture owns the targets, not a layer of the world. As members they would live on until
    // after the base class has taken the world down, so they are let go first.
    void TearDown() override {
        targets.clear();
        WorldObjectsTest::TearDown();
    }
    // One frame with the pointer at world (mx, my) (the scroll stays 0).
    void step(double mx, double my, int n = 1) {
        for (int i = 0; i < n; ++i) {
            processor.update();
            keys.update();
            // The pointer has whole pixels and the cast drops the fraction, so the aim can be
            // slightly off the angle asked for. The tests on angles allow for that.
            mouse.update(int32_t(mx), int32_t(my), VorG::scroll.x, VorG::scroll.y);
            world->update();
            world->render();
            VorG::physics->update();
        }
    }
    void settle() { step(700, hero ? hero->y - 6.8 : 0, 15); }
    // Each target is allocated by itself, so the pointer handed out stays good when the vector
    // grows.
    Target* target(uint32_t faction, double px, double py, double size) {
        targets.push_back(std::make_unique<Target>(faction, px, py, size));
        return targets.back().get();
    }
    // Leaves him with this one weapon. The index goes back to 0 before the equipment is shown, as
    // the old one may point past the end of the new list.
    void arm(uint32_t kind, int32_t charger, int32_t supply) {
        hero->weaponList.clear();
        hero->weaponList.push_back(BasicWeapon::make(kind));
        hero->weaponList[0]->charger = charger;
        hero->weaponList[0]->supply = supply;
        hero->weaponIndex = 0;
        hero->updateEquipment();
    }
    // Bullets of the hero that came into flight since the last call.
    int newBullets() {
        int n = 0;
        for (VorObject* o : world->objectsGroup.members) {
            auto* b = dynamic_cast<BasicBullet*>(o);
            if (!b || !b->byPlayer) continue;
            const bool alive = b->exists && !b->dead;
            auto it = seen.find(b);
            // A bullet is new when it was never seen, when it was dead at the last look, or when
            // it is younger than before. The last case is an object used again between two calls:
            // at 0.4 s then and 0.03 s now, it must have been fired anew.
            if (alive && (it == seen.end() || it->second < 0 || b->lifeTime() < it->second)) ++n;
            // A negative time marks a bullet that was not in flight; no living one has such a
            // time.
            seen[b] = alive ? b->lifeTime() : -1;
        }
        return n;
    }

    doubles::HeroLooks looks;
    doubles::RecordingGui gui;
    PlayerController controls;
    Player* hero = nullptr;
    std::vector<std::unique_ptr<Target>> targets;
    std::map<BasicBullet*, double> seen;
};

TEST_F(PlayerTest, AFreshHeroCarriesTheWrenchAndTheFactoryTakesHimBack) {
    EXPECT_EQ(G::player, hero);
    ASSERT_EQ(hero->weaponList.size(), 1u);
    EXPECT_EQ(hero->weaponList[0]->kind, 12u);
    EXPECT_EQ(gui.weapons.max, 2);
    EXPECT_NEAR(hero->y, 500 - 30, 3) << "he stands on the ground on his wheel";
    ASSERT_NE(hero->wheel, nullptr);
    EXPECT_TRUE(hero->wheel->exists);
    EXPECT_EQ(hero->spriteWeapon->currentAnimationName(), "wench_attack");
    EXPECT_EQ(hero->spriteHand->currentAnimationName(), "sword_back");
    EXPECT_EQ(hero->spriteBody->currentAnimationName(), "green_stand");

    // Three cartridges in the clip and two in reserve, so that the topping up below shows: 3 + 2 =
    // 5 fits into a clip of thirty and the reserve ends at 0.
    arm(4, 3, 2);
    hero->health = 0.4;
    hero->trophyList = {401};
    Player* again = Player::make(200, 300, -1);
    EXPECT_EQ(again, hero);
    EXPECT_TRUE(hero->exists);
    EXPECT_FALSE(hero->dead);
    EXPECT_NEAR(hero->x, 200, 1e-3);
    EXPECT_EQ(hero->scale.x, -1);
    EXPECT_DOUBLE_EQ(hero->health, 0.4) << "health is never reset by the factory";
    EXPECT_EQ(hero->trophyList, std::vector<uint32_t>{401});
    // The clip is topped up from the reserve.
    EXPECT_EQ(hero->weaponList[0]->charger, 5);
    EXPECT_EQ(hero->weaponList[0]->supply, 0);
    int heroes = 0;
    for (VorObject* o : world->objectsGroup.members)
        heroes += dynamic_cast<Player*>(o) != nullptr;
    // Counts heroes whether they exist or not, so a second one left asleep in the group would be
    // found too.
    EXPECT_EQ(heroes, 1);
}

TEST_F(PlayerTest, TheHeroGoesWithHisWorldAndNoPointerToHimIsLeft) {
    ASSERT_EQ(G::player, hero);
    // The world owns him, so the fixture's pointer and the world's own are cleared before he is
    // destroyed with it.
    hero = nullptr;
    world->player = nullptr;
    world.reset();
    EXPECT_EQ(G::player, nullptr);
}

TEST_F(PlayerTest, TheRigFacesTheMouseOnEitherSide) {
    struct Case {
        // On either side one point above, one below and one about level: he stands near y 470 and
        // his weapon is some 7 px higher, at 463.
        double mx, my;
        int facing;
    } cases[] = {{700, 300, 1}, {700, 600, 1}, {700, 463, 1}, {100, 300, -1}, {100, 600, -1}, {100, 463, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mx) + ", " + std::to_string(c.my));
        // Turning round moves the weapon sprite to his other side. The second frame aims from its
        // new place.
        step(c.mx, c.my, 2);
        EXPECT_EQ(hero->spriteWeapon->scale.x, c.facing);
        EXPECT_EQ(hero->spriteBody->scale.x, c.facing);
        EXPECT_EQ(hero->spriteHead->scale.x, c.facing);
        EXPECT_EQ(hero->scale.x, c.facing);
        const double toMouse = VorMath::getAngleDeg(hero->spriteWeapon->x, hero->spriteWeapon->y, c.mx, c.my);
        EXPECT_NEAR(hero->aimAngle(), toMouse, 1.5);
        // Facing left the sprite is mirrored, so half a turn is added. An aim of 180, straight
        // left, gives 360, and the remainder makes both sides of the comparison 0.
        EXPECT_NEAR(std::fmod(hero->spriteWeapon->angle, 360),
                    std::fmod(hero->aimAngle() + (c.facing < 0 ? 180 : 0), 360), 1e-9);
        // The weapon's origin lies 11.8 px behind him, on the side away from the mouse.
        EXPECT_NEAR(hero->spriteWeapon->x, hero->x - 11.8 * c.facing, 0.01);
        EXPECT_NEAR(hero->spriteHead->x, hero->x + (c.facing < 0 ? 0.5 : 0), 0.01);
        // The head never turns past its limits.
        const double h = hero->spriteHead->angle;
        // What remains for the head is 180 to 260, and 310 through 0 to 40.
        EXPECT_FALSE(260 < h && h < 310) << h;
        EXPECT_FALSE(40 < h && h < 180) << h;
    }
    // Within 20 pixels of the hero the aim stays as it was.
    step(100, 300, 2);
    const double before = hero->aimAngle(), weaponAngle = hero->spriteWeapon->angle;
    step(hero->x + 15, hero->y + 15, 2);
    EXPECT_EQ(hero->aimAngle(), before);
    EXPECT_EQ(hero->spriteWeapon->angle, weaponAngle);
    // The pointer is now on his right, yet he goes on facing left as he did before it came close.
    EXPECT_EQ(hero->spriteWeapon->scale.x, -1);
}

TEST_F(PlayerTest, AFirearmStopsTheBackHandAtTheFrameOfTheAim) {
    arm(2, 16, 0);
    // Aim angles (degrees from the weapon sprite) and the back hand's frame for them.
    struct Case {
        double angle;
        // As y grows downwards, 270 is straight up: frame 4 belongs to the steepest aims, 3 to
        // those further off, 2 to those nearer level and 1 to the aims below level, alike on both
        // sides.
        int frame;
    } cases[] = {{45, 1}, {160, 1}, {280, 4}, {255, 4}, {300, 3}, {235, 3}, {0, 2}, {180, 2}, {320, 2}, {200, 2}};
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) { // the weapon moves when the rig turns: aim again from there
            const double rad = c.angle * M_PI / 180;
            step(hero->spriteWeapon->x + 300 * std::cos(rad), hero->spriteWeapon->y + 300 * std::sin(rad));
        }
        // The remainder takes the shorter way round the circle: an aim of 359.8 against 0 differs
        // by 0.2 and not by 359.8.
        EXPECT_LT(std::fabs(std::remainder(hero->aimAngle() - c.angle, 360.0)), 0.5) << c.angle;
        EXPECT_EQ(int(hero->spriteHand->currentFrame), c.frame) << c.angle;
    }
}

TEST_F(PlayerTest, AnAk47ClipOfThirtyFiresThirtyBulletsThenReloadsByItself) {
    // The reserve holds exactly one more clip, so after the reload nothing is left over.
    arm(4, 30, 30);
    Ground::make(Ground::RECT, 1200, 300, 40, 600); // a wall the bullets die on
    // Notes the bullets there are already, so that the count starts from here.
    newBullets();
    mouse.buttonDown();
    int bullets = 0, frames = 0;
    // The limit on frames keeps a rifle that never empties from running the test for ever.
    while (hero->weapon()->charger > 0 && frames < 400) {
        step(1100, hero->y - 6.8);
        bullets += newBullets();
        ++frames;
    }
    // Released before the new clip is in, or he would go on firing from it.
    mouse.buttonUp();
    ASSERT_EQ(hero->weapon()->charger, 0) << "the clip was not emptied in 400 frames";
    bool reloading = false;
    for (int i = 0; i < 120 && hero->weapon()->charger == 0; ++i) {
        step(1100, hero->y - 6.8);
        bullets += newBullets();
        reloading = reloading || hero->isReloading();
    }
    // Twenty frames more would bring to light a late bullet or a reload that does not end.
    step(1100, hero->y - 6.8, 20);
    bullets += newBullets();
    EXPECT_TRUE(reloading);
    EXPECT_EQ(bullets, 30);
    EXPECT_EQ(stats.count(Tracker::SHOTS), 30);
    EXPECT_EQ(world->achiShots, 30);
    EXPECT_EQ(plays("attack_ak47"), 30);
    EXPECT_EQ(plays("reload_ak47"), 1);
    EXPECT_EQ(hero->weapon()->charger, 30);
    EXPECT_EQ(hero->weapon()->supply, 0);
    EXPECT_FALSE(hero->isReloading());
    EXPECT_EQ(gui.weapons.charger, 30);
    EXPECT_EQ(gui.weapons.supply, 0);
    // One shot every 0.15 s: 30 shots take at least 29 delays.
    EXPECT_GE(frames, int(29 * 0.15 * 35));
}

TEST_F(PlayerTest, AnEmptyGunMisfiresOrGivesWayToTheNextWeapon) {
    // Neither clip nor reserve and no second weapon: he can neither reload nor change over, so the
    // trigger just clicks.
    arm(2, 0, 0);
    mouse.buttonDown();
    step(700, 463, 3);
    mouse.buttonUp();
    EXPECT_GE(plays("misfire"), 1);
    EXPECT_EQ(newBullets(), 0);

    hero->weaponList.push_back(BasicWeapon::make(12)); // the wrench can always swing
    step(700, 463, 20);                                 // the misfire's delay runs out
    mouse.buttonDown();
    step(700, 463, 2);
    mouse.buttonUp();
    EXPECT_EQ(hero->weaponIndex, 1);
    EXPECT_EQ(gui.weapons.slides, 1);
    // The switch lasts until the bar reports the end of its slide. The recording bar does that
    // when finishSlide() is called, so the test decides when.
    EXPECT_TRUE(hero->isSwitching());
    gui.weapons.finishSlide();
    EXPECT_FALSE(hero->isSwitching());
}

TEST_F(PlayerTest, TheSweepHitsATargetOnTheSwingsPointsAndMissesOneBeyondThem) {
    // The wrench's fourth point is 50 pixels straight ahead; the sweep's square reaches 5 further.
    Target* onPoint = target(Kind::GROUP_ZOMBIE, hero->x + 50, hero->y, 6);
    // Its near edge is 67 px away, while the sweep ends at 55.
    Target* beyond = target(Kind::GROUP_ZOMBIE, hero->x + 70, hero->y, 6);
    Target* friendly = target(Kind::GROUP_PLAYER, hero->x + 45, hero->y + 18, 6);
    step(700, hero->y, 2); // aim level to the right
    mouse.buttonDown();
    step(700, hero->y);
    mouse.buttonUp();
    // The button was down for one frame, so this is the rest of a single swing.
    step(700, hero->y, 25);
    ASSERT_EQ(onPoint->blows.size(), 1u);
    EXPECT_TRUE(onPoint->blows[0].byPlayer);
    EXPECT_DOUBLE_EQ(onPoint->blows[0].power, 0.25);
    // The push forward is between 36 and 49.5, and the line after next asks for at least 40
    // upwards, as negative y is up.
    EXPECT_GE(onPoint->blows[0].impulse.x, 40 * 0.9);
    EXPECT_LE(onPoint->blows[0].impulse.x, 55 * 0.9);
    EXPECT_LE(onPoint->blows[0].impulse.y, -40);
    EXPECT_TRUE(beyond->blows.empty());
    EXPECT_TRUE(friendly->blows.empty()) << "the hero's own faction is passed over";
    EXPECT_EQ(plays("attack_sword"), 1);
}

TEST_F(PlayerTest, ATargetInsideTheSweepForSeveralFramesIsBlownOncePerSwingOnEitherSide) {
    // The box covers 25 to 65 px to his left, so the swing's points lie in it for several frames
    // and could strike it more than once.
    Target* big = target(Kind::GROUP_BREAKABLE, hero->x - 45, hero->y, 40);
    step(100, hero->y, 2); // aim to the left
    for (int swing = 0; swing < 2; ++swing) {
        mouse.buttonDown();
        step(100, hero->y);
        mouse.buttonUp();
        // Long enough for the swing and its delay to end, so the next press starts a new one.
        step(100, hero->y, 35);
    }
    // Two swings and two blows: a swing remembers whom it has hit, and the next one starts afresh.
    ASSERT_EQ(big->blows.size(), 2u);
    for (const auto& b : big->blows)
        EXPECT_LT(b.impulse.x, 0) << "facing left the blow pushes left";
}

TEST_F(PlayerTest, SwitchingWaitsHalfASecondAndTheBarCanRefuse) {
    hero->weaponList.push_back(BasicWeapon::make(2));
    hero->weaponList.push_back(BasicWeapon::make(4));
    hero->switchWeapon();
    EXPECT_EQ(hero->weaponIndex, 1);
    // The bar is done, so what holds back the next switch is the time alone.
    gui.weapons.finishSlide();
    hero->switchWeapon(); // within 0.5 s of world time
    EXPECT_EQ(hero->weaponIndex, 1);
    // The world's clock is set forward by hand, past the half second, without running any frames.
    world->elapsedTime += 0.6;
    gui.weapons.sliding = true; // the bar's own slide still runs
    hero->switchWeapon();
    EXPECT_EQ(hero->weaponIndex, 1) << "a refused switch takes the weapon back";
    EXPECT_EQ(gui.weapons.refused, 1);
    gui.weapons.sliding = false;
    // Moved on again, so that the wait cannot be what decides the next call.
    world->elapsedTime += 0.6;
    hero->switchWeapon(false, true);
    // From slot 1 of three the next would be slot 2. Reaching 0 shows that these arguments lead
    // backwards.
    EXPECT_EQ(hero->weaponIndex, 0);
    EXPECT_EQ(hero->spriteWeapon->currentAnimationName(), "wench_attack");
    EXPECT_EQ(gui.weapons.count, 3);
    EXPECT_EQ(gui.weapons.index, 0);
}

TEST_F(PlayerTest, ASwitchDuringAReloadLosesItUnlessTheReloadIsOnItsLastFrame) {
    arm(4, 10, 30);
    hero->weaponList.push_back(BasicWeapon::make(2));
    // The pistol gets a full clip, so that it has no need to reload when it comes into hand.
    hero->weaponList[1]->charger = 16;
    hero->reloadWeapon();
    ASSERT_TRUE(hero->isReloading());
    EXPECT_EQ(hero->spriteWeapon->currentAnimationName(), "ak47_reload");
    EXPECT_FALSE(hero->spriteHand->visible) << "the reload clip draws both hands";
    step(700, 463, 5);
    hero->switchWeapon();
    EXPECT_FALSE(hero->isReloading());
    EXPECT_EQ(hero->weaponIndex, 1);
    EXPECT_EQ(hero->weaponList[0]->charger, 10) << "no cartridges move";
    ASSERT_EQ(plays("reload_ak47"), 1);
    // The list of sounds can have empty places, hence the test of s before its key is read.
    for (VorSound* s : sound->members)
        if (s && s->key == "reload_ak47") {
            EXPECT_FALSE(s->exists) << "the reload sound stops";
        }
    EXPECT_EQ(hero->weaponList[0]->supply, 30);
    EXPECT_EQ(hero->spriteWeapon->currentAnimationName(), "walther_p99_shot");
    EXPECT_TRUE(hero->spriteHand->visible);

    // Back to the rifle, reloaded up to its last frame: that switch is refused.
    gui.weapons.finishSlide();
    world->elapsedTime += 1;
    hero->switchWeapon();
    gui.weapons.finishSlide();
    hero->reloadWeapon();
    ASSERT_TRUE(hero->isReloading());
    // Put on the last frame by hand, so that the switch meets the reload just before its end.
    hero->spriteWeapon->gotoAndStop(hero->spriteWeapon->totalFrames);
    // Past the wait between switches, so the refusal can come from the reload's last frame alone.
    world->elapsedTime += 1;
    hero->switchWeapon();
    EXPECT_TRUE(hero->isReloading());
    EXPECT_EQ(hero->weaponIndex, 0);
}

TEST_F(PlayerTest, TheRocketLauncherShowsItsEmptyTubeOnlyWithAnEmptyClip) {
    arm(11, 1, 1);
    EXPECT_EQ(int(hero->spriteWeapon->currentFrame), 1) << "loaded";
    mouse.buttonDown();
    step(700, 463);
    mouse.buttonUp();
    EXPECT_EQ(hero->weapon()->charger, 0);
    hero->weapon()->supply = 0; // nothing to reload: shown again it is empty
    // The frame is chosen when the weapon is shown, so it has to be shown again for the changed
    // reserve to matter.
    hero->updateEquipment();
    EXPECT_EQ(int(hero->spriteWeapon->currentFrame), int(hero->spriteWeapon->totalFrames));
    hero->weapon()->supply = 1;
    hero->reloadWeapon();
    step(700, 463, 60);
    EXPECT_EQ(hero->weapon()->charger, 1);
    EXPECT_EQ(int(hero->spriteWeapon->currentFrame), 1) << "loaded again after the reload";
}

TEST_F(PlayerTest, UnderTheAttackLockShotsOnlyBlowBubblesAndSwingsAreRefused) {
    arm(2, 16, 0);
    hero->lockAttack = true;
    mouse.buttonDown();
    step(700, 463);
    mouse.buttonUp();
    // The trigger was pulled, but no cartridge was spent.
    EXPECT_EQ(hero->weapon()->charger, 16);
    EXPECT_EQ(newBullets(), 0);
    EXPECT_EQ(plays("attack_waltherp99"), 0);
    EXPECT_EQ(alive<EffectSpark>(world->frontEffectsGroup, std::string(EffectSpark::BUBBLE)), 1);
    EXPECT_EQ(stats.count(Tracker::SHOTS), 0);

    arm(12, 0, 0);
    // Set again after arm(), so that the check does not rest on the change of weapon leaving it
    // alone.
    hero->lockAttack = true;
    // The delay of the last pull runs out here. A swing that was accepted would raise it above 0
    // again.
    step(700, 463, 20);
    hero->attack();
    EXPECT_FALSE(hero->spriteWeapon->playing());
    EXPECT_LE(hero->attackDelay(), 0) << "a refused swing leaves the delay as it was";
}

TEST_F(PlayerTest, FlaresAndGrenadesLeaveFasterTheFurtherTheMouseIs) {
    struct Case {
        double distance, speed;
    } cases[] = {{40, 6}, {74, 6}, {120, 9.6}, {190, 15}, {400, 15}};
    for (const Case& c : cases) {
        arm(10, 6, 0);
        step(hero->x + c.distance, hero->y, 25);
        mouse.buttonDown();
        step(hero->x + c.distance, hero->y);
        mouse.buttonUp();
        BulletRocket* g = nullptr;
        for (VorObject* o : world->objectsGroup.members)
            if (auto* r = dynamic_cast<BulletRocket*>(o); r && r->exists && r->variety == BulletRocket::GRENADE) g = r;
        ASSERT_NE(g, nullptr) << c.distance;
        EXPECT_EQ(g->launchedBy, BulletRocket::LAUNCHED_BY_HERO);
        EXPECT_DOUBLE_EQ(g->damage, 1.4);
        // The launch impulse (pixel units) is the velocity times the mass (square metres times density).
        const double mass = 10.0 / 30 * 4.0 / 30 * 0.5;
        EXPECT_NEAR(g->getVelocity().length() * mass, c.speed, c.speed * 0.05) << c.distance;
        // Gone before the next case, or the search there could find this grenade instead of the
        // new one.
        g->kill();
    }
}

TEST_F(PlayerTest, TheConsoleListsTheTrophies) {
    VorConsole console;
    // In place before the hero below is made, who answers its command without belonging to a
    // world.
    VorG::console = &console;
    Player listed;
    listed.trophyList = {401, 407};
    console.setInput("playerstat");
    console.runInput();
    listed.trophyList.clear();
    console.setInput("playerstat");
    console.runInput();
    // The console is a local, so the global pointer must not outlive it.
    VorG::console = nullptr;
    std::vector<std::string> said;
    // Keeps the lines that begin with this heading; rfind at position 0 looks nowhere but at the
    // start.
    for (const auto& [text, kind] : logs)
        if (text.rfind("Trophies:", 0) == 0) said.push_back(text);
    EXPECT_EQ(said, (std::vector<std::string>{"Trophies: 401,407", "Trophies: "}));
}

TEST_F(PlayerTest, ASwingThatCutsARopeHitsNothingAfterItAndAbsorbedBlowsMakeNoSparks) {
    Target* rope = target(Kind::GROUP_BREAKABLE, hero->x + 31, hero->y + 28, 6);
    // The constructor made it a small box; the tag alone turns it into a rope for the sweep.
    rope->tag = int32_t(Kind::ROPE);
    Target* later = target(Kind::GROUP_ZOMBIE, hero->x + 50, hero->y, 6);
    later->absorbs = true;
    step(700, hero->y, 2);
    mouse.buttonDown();
    step(700, hero->y);
    mouse.buttonUp();
    step(700, hero->y, 25);
    EXPECT_EQ(rope->blows.size(), 1u);
    EXPECT_TRUE(later->blows.empty()) << "the cut rope ends the swing's hits";
    const int sparksAfterRope = alive<EffectSpark>(world->frontEffectsGroup, std::string(EffectSpark::ORANGE)) +
                                alive<EffectSpark>(world->frontEffectsGroup, std::string(EffectSpark::YELLOW));
    EXPECT_LE(sparksAfterRope, 2);

    // The next swing starts a new hit list; the absorbed blow leaves no sparks of its own.
    step(700, hero->y, 60); // the first sparks die away
    // No longer of a faction that the sweep strikes, so this swing passes the rope and goes on to
    // the target behind it.
    rope->group = Kind::GROUP_UNKNOWN;
    mouse.buttonDown();
    step(700, hero->y);
    mouse.buttonUp();
    int sparks = 0;
    for (int i = 0; i < 25; ++i) {
        step(700, hero->y);
        // Sparks die quickly, so the largest number in one frame is kept; a single look at the end
        // could miss them.
        sparks = std::max(sparks, alive<EffectSpark>(world->frontEffectsGroup, std::string(EffectSpark::ORANGE)) +
                                      alive<EffectSpark>(world->frontEffectsGroup, std::string(EffectSpark::YELLOW)));
    }
    EXPECT_EQ(later->blows.size(), 1u);
    EXPECT_EQ(sparks, 0);
}

TEST_F(PlayerTest, ShotsEjectACaseOnTheWeaponsCaseFrameAndTheRevolverNone) {
    auto cases = [&] {
        int n = 0;
        // Looks through all three effect groups, so the count does not depend on which of them the
        // case is put in.
        for (VorGroup* g : {&world->effectsGroup, &world->frontEffectsGroup, &world->bgEffects})
            for (VorObject* o : g->members)
                n += dynamic_cast<EffectBulletCase*>(o) != nullptr && o->exists;
        return n;
    };
    struct Case {
        uint32_t kind;
        int expected;
    } table[] = {{4, 1}, {6, 0}, {14, 1}};
    for (const Case& c : table) {
        arm(c.kind, 5, 0);
        step(700, 463, 40);
        const int before = cases();
        mouse.buttonDown();
        step(700, 463);
        mouse.buttonUp();
        // The case leaves on a later frame of the weapon's animation than the shot, so the
        // animation needs time to reach it.
        step(700, 463, 3);
        EXPECT_EQ(cases() - before, c.expected) << "kind " << c.kind;
    }
}

TEST_F(PlayerTest, DigitKeysTheNextWeaponKeyAndTheWheelSwitchOncePerLock) {
    arm(4, 30, 30);
    hero->weaponList.push_back(BasicWeapon::make(2));
    hero->weaponList.push_back(BasicWeapon::make(12));
    auto press = [&](int32_t code) {
        keys.keyDown(code);
        step(700, 463);
        keys.keyUp(code);
    };
    auto turnWheel = [&](int32_t delta) {
        mouse.wheel(delta);
        step(700, 463);
    };
    press(50); // "2": slot 1
    EXPECT_EQ(hero->weaponIndex, 1);
    EXPECT_EQ(plays("action_weapon_switch"), 1);
    gui.weapons.finishSlide();
    // Twenty frames are about 0.57 s, just over the half second of the lock.
    step(700, 463, 20); // the lock runs out

    press(50); // the slot in hand: nothing, and no lock
    // Works without a pause, which shows that choosing the slot already in hand started no lock.
    turnWheel(1);
    EXPECT_EQ(hero->weaponIndex, 2) << "the wheel up takes the next weapon at once";
    gui.weapons.finishSlide();

    press(81); // "Q" within the lock of the last switch
    EXPECT_EQ(hero->weaponIndex, 2);
    step(700, 463, 20);

    press(52); // "4": no weapon in slot 3, but the lock starts
    // Refused because of the lock that the empty slot's key has just started; the same turn works
    // after the pause.
    turnWheel(-1);
    EXPECT_EQ(hero->weaponIndex, 2);
    step(700, 463, 20);
    turnWheel(-1);
    EXPECT_EQ(hero->weaponIndex, 1) << "the wheel down takes the previous weapon";
    gui.weapons.finishSlide();
    step(700, 463, 20);
    press(81);
    EXPECT_EQ(hero->weaponIndex, 2);
}

TEST_F(PlayerTest, AShotgunShotIsOneShotOfFivePellets) {
    arm(14, 2, 0);
    step(700, 463, 20);
    // Bullets from earlier are noted here and do not count with the pellets.
    newBullets();
    mouse.buttonDown();
    step(700, 463);
    mouse.buttonUp();
    EXPECT_EQ(newBullets(), 5);
    EXPECT_EQ(stats.count(Tracker::SHOTS), 1);
    // Five pellets cost one cartridge: the clip goes from 2 to 1.
    EXPECT_EQ(hero->weapon()->charger, 1);
    for (VorObject* o : world->objectsGroup.members)
        if (auto* b = dynamic_cast<BasicBullet*>(o); b && b->exists && b->byPlayer) {
            EXPECT_DOUBLE_EQ(b->damage, 0.3);
        }
}

} // namespace

// The foot wheel passes blows on to its hero; a wheel without one takes them itself, so the
// striker shows no sparks of its own on it.
TEST_F(PlayerTest, AFootWheelWithoutAHeroAbsorbsBlows) {
    PlayerWheel alone;
    EXPECT_EQ(alone.player(), nullptr);
    // True means absorbed, the answer that keeps the striker from making sparks.
    EXPECT_TRUE(alone.blow(VorPoint(1, 0), VorPoint(0, 0), 0.5, true));
    ASSERT_NE(hero->wheel, nullptr);
    const double health = hero->health;
    // Struck through the wheel and not directly, with a power far below what would kill him.
    hero->wheel->blow(VorPoint(1, 0), VorPoint(hero->x, hero->y), 0.1, false);
    EXPECT_LT(hero->health, health) << "the hero takes the wheel's blow";
}

// The healing glow takes the hero's facing as its mirror argument, which only 0 mirrors: it
// is drawn the same whichever way he looks.
TEST_F(PlayerTest, TheHealingGlowIsTheSameWhicheverWayTheHeroLooks) {
    for (double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        // Set on the sprite directly. No frame runs before the effect is made, so the rig cannot
        // turn him back to the mouse.
        hero->spriteBody->scale.x = facing;
        hero->makeHealingEffect(false);
        int glows = 0;
        for (VorObject* o : world->effectsGroup.members) {
            auto* e = dynamic_cast<VorSprite*>(o);
            if (!e || !e->exists || e->currentAnimationName() != "healing") continue;
            ++glows;
            // The facing passed on is 1 or -1 and never 0, so the glow stays unmirrored both
            // times.
            EXPECT_EQ(e->scale.x, 1);
        }
        // The glow of the first pass may still be there in the second, so the number is not fixed
        // at one.
        EXPECT_GE(glows, 1);
    }
}
