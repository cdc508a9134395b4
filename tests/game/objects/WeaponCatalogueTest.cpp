// The weapon catalogue: every kind's record against the table of the game's weapons, what
// make gives for kinds that are no weapon, the grip lookup and the spread.
#include "game/objects/Ak47Weapon.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BasicWeapon.h"
#include "game/objects/DesertEagleWeapon.h"
#include "game/objects/FlaregunWeapon.h"
#include "game/objects/MGLWeapon.h"
#include "game/objects/Mac11Weapon.h"
#include "game/objects/MachineGunWeapon.h"
#include "game/objects/Magnum357Weapon.h"
#include "game/objects/Mossberg590Weapon.h"
#include "game/objects/Mp5Weapon.h"
#include "game/objects/PickWeapon.h"
#include "game/objects/RPG7Weapon.h"
#include "game/objects/ShotgunWeapon.h"
#include "game/objects/SpadeWeapon.h"
#include "game/objects/SwordWeapon.h"
#include "game/objects/WaltherP99Weapon.h"
#include "game/objects/WenchWeapon.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

// One expected row for a weapon that shoots, compared field by field with the record that
// BasicWeapon::make returns. The rows are filled by position, so a field moved or added here must
// be moved or added in each row too. Several names differ from the record's: clip is
// chargerCapacity, box is supplyPack, family and look are bulletKind and bulletVariety, and recoil
// is maxOffsetFrame.
struct Firearm {
    uint32_t kind;
    // Held by reference because a type_info can't be copied. What typeid refers to lives until the
    // program ends, so the reference stays good.
    const std::type_info& cls;
    // The icon equals the kind up to 12 and is one less from 14 on, because kind 13 shares the
    // record, and so the icon, of kind 12.
    int32_t icon, chargerX;
    double delay, damage;
    int32_t clip, box, pellets;
    uint32_t family, look;
    // lo and hi bound the spread before it is scaled; force is the bullet's initial force.
    int32_t force, lo, hi;
    double mx, my;
    const char* effect;
    // One number for both directions: the test expects flashScaleX and flashScaleY to be equal.
    double flash;
    int32_t caseFrame;
    const char* attack;
    const char* reload;
    const char* back;
    bool stretch;
    int32_t recoil;
    const char* attackSound;
    const char* reloadSound;
    // The length of the grip table, which holds one point for each frame counted from 1. grip1x
    // and grip1y are the entry of frame 1.
    size_t grips;
    double grip1x, grip1y;
};

// Built at the first call and kept, so the returned reference stays valid. Kinds 1, 12, 13, 16 and
// 17 are missing here because they are in melees().
const std::vector<Firearm>& firearms() {
    static const std::vector<Firearm> t = {
        {2, typeid(WaltherP99Weapon), 2, 47, 0.42, 0.3, 16, 16, 1, 1, 1, 40, -6, 6, 32, -4.8, "pistol_shot", 0.5, 1,
         "walther_p99_shot", "walther_p99_reload", "walther_p99_back", false, 6, "attack_waltherp99", "reload_basic",
         6, 20, -1.2},
        {3, typeid(Mossberg590Weapon), 3, 86, 0.57, 0.25, 5, 5, 4, 1, 2, 45, -9, 9, 43, -1.8, "shotgun_shot", 1.5,
         11, "mossberg_590_shot", "mossberg_590_reload", "mpssberg_590_back", false, 6, "attack_mossberg590",
         "reload_mossberg590", 17, 36, 7},
        {4, typeid(Ak47Weapon), 4, 91, 0.15, 0.5, 30, 30, 1, 1, 3, 50, -5, 5, 41, -1, "ak47_shot", 1.1, 1,
         "ak47_shot", "ak47_reload", "ak47_back", false, 7, "attack_ak47", "reload_ak47", 7, 34, 9},
        {5, typeid(Mp5Weapon), 5, 86, 0.12, 0.35, 30, 30, 1, 1, 1, 40, -6, 6, 34, -1.6, "pistol_shot", 0.5, 1,
         "mp5_shot", "mp5_reload", "mp5_back", false, 7, "attack_mp5", "reload_basic", 7, 34, 9},
        {6, typeid(Magnum357Weapon), 6, 51, 0.6, 1, 6, 6, 1, 1, 1, 60, -5, 5, 36.6, -5.5, "revolver_shot", 1.5, 0,
         "357_magnum_shot", "357_magnum_reload", "357_magnum_back", true, 6, "attack_revolver", "reload_revolver",
         15, 31, 8},
        {7, typeid(DesertEagleWeapon), 7, 54, 0.4, 0.75, 7, 7, 1, 1, 1, 50, -5, 5, 35.5, -5, "ak47_shot", 1, 1,
         "deserte_shot", "deserte_reload", "357_magnum_back", true, 5, "attack_desert_eagle", "reload_basic", 15,
         31, 8},
        {8, typeid(FlaregunWeapon), 8, 38, 0.6, 0, 1, 2, 1, 2, 1, 30, -5, 5, 35, -6, "revolver_shot", 1.5, 0,
         "flaregun_shot", "flaregun_reload", "357_magnum_back", true, 6, "attack_flaregun", "reload_basic", 15, 31,
         8},
        {9, typeid(Mac11Weapon), 9, 60, 0.09, 0.25, 36, 36, 1, 1, 1, 30, -8, 8, 31, -9, "pistol_shot", 0.7, 1,
         "mac11_shot", "mac11_reload", "walther_p99_back", false, 6, "attack_mac11", "reload_basic", 6, 20, -1.2},
        {10, typeid(MGLWeapon), 10, 73, 0.6, 1.4, 6, 6, 1, 3, 1, 30, -6, 6, 31, -2.6, "mgl_shot", 0.6, 1, "mgl_shot",
         "mgl_reload", "mp5_back", false, 7, "attack_mgl", "reload_mgl", 7, 34, 9},
        {11, typeid(RPG7Weapon), 11, 94, 0.6, 0, 1, 1, 1, 4, 1, 10, -5, 5, 34, -10, "robot_shot", 1.5, 0,
         "rpg7_shot", "rpg7_reload", "357_magnum_back", true, 6, "attack_rpg7", "reload_rpg7", 20, 24, -6},
        {14, typeid(ShotgunWeapon), 13, 76, 0.25, 0.3, 2, 4, 5, 1, 2, 45, -9, 9, 43, -1.8, "shotgun_shot", 1.5, 3,
         "shotgun_shot", "shotgun_reload", "shotgun_back", false, 6, "shotgun_attack", "shotgun_reload", 6, 27, 4},
        {15, typeid(MachineGunWeapon), 14, 91, 0.08, 0.5, 60, 60, 1, 1, 3, 60, -8, 8, 46, 10, "ak47_shot", 1.1, 1,
         "machine_gun_shot", "machine_gun_reload", "machine_gun_back", true, 3, "machine_gun_attack",
         "machine_gun_reload", 6, 24, 0},
    };
    return t;
}

// One expected row for a weapon that is swung. The kind asked for and the kind received are kept
// apart because they can differ: asking for 13 gives the record of 12.
struct Melee {
    uint32_t asked, kind;
    const std::type_info& cls;
    int32_t icon;
    double delay, damage;
    int32_t forceX, forceY, firstFrame;
    const char* attack;
    // Differs from attack only for the wench, which has a clip of its own here.
    const char* nakedAttack;
    const char* sound;
    // Only the two ends of the swing are compared; the points between are covered by their number
    // alone.
    VorPoint firstPoint, lastPoint;
};

const std::vector<Melee>& melees() {
    static const std::vector<Melee> t = {
        {1, 1, typeid(SwordWeapon), 1, 0.7, 0.35, 30, -30, 10, "sword_attack", "sword_attack", "attack_sword",
         {-17, 34}, {11, -30}},
        {12, 12, typeid(WenchWeapon), 12, 0.8, 0.25, 40, -40, 10, "wench_attack", "wench_naked_attack",
         "attack_sword", {-17, 34}, {11, -30}},
        {13, 12, typeid(WenchWeapon), 12, 0.8, 0.25, 40, -40, 10, "wench_attack", "wench_naked_attack",
         "attack_sword", {-17, 34}, {11, -30}},
        {16, 16, typeid(SpadeWeapon), 15, 0.9, 0.45, 60, -60, 10, "spade_attack", "spade_attack", "spade_attack",
         {-17, 34}, {11, -30}},
        {17, 17, typeid(PickWeapon), 16, 0.95, 0.65, 30, 70, 12, "pick_attack", "pick_attack", "pick_attack",
         {-12, -38}, {27, 32}},
    };
    return t;
}

// Walks through the table and makes a fresh record for each row. The trace names the kind, since
// the checks are the same for each row and a bare failure would not tell which weapon it was.
TEST(WeaponCatalogue, EveryFirearmCarriesItsCatalogueValues) {
    for (const Firearm& f : firearms()) {
        SCOPED_TRACE("kind " + std::to_string(f.kind));
        auto w = BasicWeapon::make(f.kind);
        ASSERT_NE(w, nullptr);
        // typeid of the object itself gives its real class, not BasicWeapon, so a kind that makes
        // the wrong subclass fails even if its values agree.
        EXPECT_EQ(typeid(*w), f.cls);
        EXPECT_EQ(w->kind, f.kind);
        // Ammunition is numbered 100 above its weapon, for instance 104 for kind 4. Melee weapons
        // have 0 instead.
        EXPECT_EQ(w->ammoVariety, f.kind + 100);
        EXPECT_EQ(w->uiIconFrame, f.icon);
        EXPECT_EQ(w->chargerX, f.chargerX);
        EXPECT_EQ(w->chargerY, 31);
        EXPECT_FALSE(w->melee);
        EXPECT_DOUBLE_EQ(w->attackDelay, f.delay);
        EXPECT_DOUBLE_EQ(w->damage, f.damage);
        EXPECT_EQ(w->chargerCapacity, f.clip);
        EXPECT_EQ(w->supplyPack, f.box);
        EXPECT_EQ(w->numBulletsPerShot, f.pellets);
        EXPECT_EQ(w->bulletKind, f.family);
        EXPECT_EQ(w->bulletVariety, f.look);
        EXPECT_EQ(w->bulletInitialForce, f.force);
        EXPECT_EQ(w->lowerDispersion, f.lo);
        EXPECT_EQ(w->upperDispersion, f.hi);
        EXPECT_DOUBLE_EQ(w->bulletPosition.x, f.mx);
        EXPECT_DOUBLE_EQ(w->bulletPosition.y, f.my);
        EXPECT_EQ(w->fireEffect, f.effect);
        EXPECT_DOUBLE_EQ(w->flashScaleX, f.flash);
        EXPECT_DOUBLE_EQ(w->flashScaleY, f.flash);
        EXPECT_EQ(w->colletFrame, f.caseFrame);
        EXPECT_EQ(w->attackAnimation, f.attack);
        // A firearm uses the same clip with and without the naked look, and the same holds for the
        // back hand below.
        EXPECT_EQ(w->attackNakedAnimation, f.attack);
        EXPECT_EQ(w->reloadAnimation, f.reload);
        EXPECT_EQ(w->backHandName, f.back);
        EXPECT_EQ(w->backHandNakedName, f.back);
        EXPECT_EQ(w->backHandScale, f.stretch);
        EXPECT_EQ(w->maxOffsetFrame, f.recoil);
        EXPECT_EQ(w->attackSound, f.attackSound);
        EXPECT_EQ(w->reloadSound, f.reloadSound);
        EXPECT_TRUE(w->meleeAttackPoints.empty());
        // The x and y of a grip sit in two lists read with the same index, so both must have the
        // same length.
        EXPECT_EQ(w->backHandTargetX.size(), f.grips);
        EXPECT_EQ(w->backHandTargetY.size(), f.grips);
        VorPoint p;
        w->setTargetTo(1, p);
        EXPECT_DOUBLE_EQ(p.x, f.grip1x);
        EXPECT_DOUBLE_EQ(p.y, f.grip1y);
        // Only the rocket launcher has a back blast.
        EXPECT_EQ(w->effectPosition.x, f.kind == 11 ? -30 : 0);
        EXPECT_EQ(w->effectPosition.y, f.kind == 11 ? -10 : 0);
        // A new record is unloaded; the clip size and the pack size above are only limits and
        // amounts, not rounds already in it.
        EXPECT_EQ(w->charger, 0);
        EXPECT_EQ(w->supply, 0);
    }
}

// Checks the swing and also that the fields meant for shooting are left empty or zero, so that
// code reading them for a melee weapon finds no clip, no bullets and no reload.
TEST(WeaponCatalogue, EveryMeleeWeaponCarriesItsSwing) {
    for (const Melee& m : melees()) {
        SCOPED_TRACE("kind " + std::to_string(m.asked));
        auto w = BasicWeapon::make(m.asked);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(typeid(*w), m.cls);
        EXPECT_EQ(w->kind, m.kind);
        EXPECT_EQ(w->ammoVariety, 0u);
        EXPECT_EQ(w->uiIconFrame, m.icon);
        EXPECT_EQ(w->chargerX, 43);
        EXPECT_EQ(w->chargerY, 31);
        EXPECT_TRUE(w->melee);
        EXPECT_DOUBLE_EQ(w->attackDelay, m.delay);
        EXPECT_DOUBLE_EQ(w->damage, m.damage);
        EXPECT_EQ(w->meleeForceX, m.forceX);
        EXPECT_EQ(w->meleeForceY, m.forceY);
        EXPECT_EQ(w->meleeAttackStartFrame, m.firstFrame);
        // An ASSERT, because front() and back() below must not be called on an empty list.
        ASSERT_EQ(w->meleeAttackPoints.size(), 7u);
        EXPECT_DOUBLE_EQ(w->meleeAttackPoints.front().x, m.firstPoint.x);
        EXPECT_DOUBLE_EQ(w->meleeAttackPoints.front().y, m.firstPoint.y);
        EXPECT_DOUBLE_EQ(w->meleeAttackPoints.back().x, m.lastPoint.x);
        EXPECT_DOUBLE_EQ(w->meleeAttackPoints.back().y, m.lastPoint.y);
        EXPECT_EQ(w->attackAnimation, m.attack);
        EXPECT_EQ(w->attackNakedAnimation, m.nakedAttack);
        EXPECT_EQ(w->reloadAnimation, "");
        EXPECT_EQ(w->reloadSound, "");
        EXPECT_EQ(w->attackSound, m.sound);
        EXPECT_EQ(w->backHandName, "sword_back");
        EXPECT_EQ(w->backHandNakedName, "wench_naked_bg");
        EXPECT_FALSE(w->backHandScale);
        EXPECT_EQ(w->maxOffsetFrame, 0);
        EXPECT_EQ(w->chargerCapacity, 0);
        EXPECT_EQ(w->supplyPack, 0);
        EXPECT_EQ(w->numBulletsPerShot, 0);
        EXPECT_EQ(w->bulletVariety, BasicBullet::NONE);
        EXPECT_EQ(w->fireEffect, "");
        // Every frame grips at (20, 4), and the spread is none.
        for (int32_t frame : {1, 2, 20}) {
            VorPoint p;
            // setTargetTo fills p and returns a reference to it. This line therefore has to come
            // before the check of p.y, which reads what the call wrote.
            EXPECT_DOUBLE_EQ(w->setTargetTo(frame, p).x, 20);
            EXPECT_DOUBLE_EQ(p.y, 4);
        }
        EXPECT_EQ(w->getDispersion(1), 0);
    }
}

TEST(WeaponCatalogue, KindsThatAreNoWeaponGiveNoRecord) {
    // 0 and 18 lie just outside the range of weapons, 1 to 17, and 104 is the ammunition of kind
    // 4, which must not pass for a weapon.
    for (uint32_t kind : {0u, 18u, 104u, 200u, 401u})
        EXPECT_EQ(BasicWeapon::make(kind), nullptr) << "kind " << kind;
    int made = 0;
    for (uint32_t kind = 1; kind <= 17; ++kind)
        made += BasicWeapon::make(kind) != nullptr;
    // All 17 numbers give a record, 13 included, although it comes back as kind 12.
    EXPECT_EQ(made, 17);
}

// Rounds are counted in the record itself, so two weapons of one kind that shared a record would
// load and empty each other.
TEST(WeaponCatalogue, RecordsOfOneKindAreIndependent) {
    auto a = BasicWeapon::make(4), b = BasicWeapon::make(4);
    a->charger = 30;
    a->supply = 12;
    EXPECT_EQ(b->charger, 0);
    EXPECT_EQ(b->supply, 0);
    EXPECT_NE(a.get(), b.get());
}

TEST(WeaponCatalogue, GripsPastTheTableTakeItsLastEntry) {
    struct Case {
        // Frames count from 1. Kind 11 has 20 grips, so frame 25 takes the entry of frame 20, (24,
        // -6); kind 3 has 17, so frame 100 takes that of frame 17, (36, 7). Frames inside the
        // table, such as 4 of kind 11 or 3 of kind 2, give their own entry.
        uint32_t kind;
        int32_t frame;
        double x, y;
    } cases[] = {{11, 25, 24, -6}, {11, 20, 24, -6}, {11, 4, 18, -14}, {2, 1, 20, -1.2},
                 {2, 3, 12.2, -3.9}, {3, 17, 36, 7}, {3, 100, 36, 7}, {14, 3, 22, -7}};
    for (const Case& c : cases) {
        auto w = BasicWeapon::make(c.kind);
        // Starts at a value that none of the cases expects, so a coordinate left unwritten shows
        // up.
        VorPoint p(99, 99);
        VorPoint& r = w->setTargetTo(c.frame, p);
        // The result is the caller's own point, not a copy or an entry of the table.
        EXPECT_EQ(&r, &p);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.kind << " frame " << c.frame;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.kind << " frame " << c.frame;
    }
}

// Kind 15 has bounds of -8 and 8, which the factor 0.8 narrows to -6.4 and 6.4. The lower bound
// may be drawn, the upper one may not.
TEST(WeaponCatalogue, DispersionStaysWithinTheScaledBounds) {
    auto mg = BasicWeapon::make(15);
    // Both start beyond the opposite end, so the first draw replaces them both.
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 2000; ++i) {
        double d = mg->getDispersion(0.8);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
        ASSERT_GE(d, -6.4);
        ASSERT_LT(d, 6.4);
    }
    // The draw spreads over the whole range, not a point.
    EXPECT_LT(lo, -5);
    // Were the draw even, about one in nine would lie above 5, so 2000 draws without one would be
    // practically impossible. The same goes for the lower end.
    EXPECT_GT(hi, 5);
}

} // namespace
