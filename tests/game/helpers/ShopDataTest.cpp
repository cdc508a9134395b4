/*
 * Checks how item kinds, editor names, text ids and icon frames map onto each other, mostly by
 * running one table of names and kinds through ShopData. Item names pass through the replaceable
 * function G::getText, which the fixture swaps for one that returns the id itself, so a test can
 * see which id was asked for. The language test puts the real Text lookup in its place, and the
 * last test runs with no lookup set. As G::getText is shared by all tests, it is reset after each
 * one that uses the fixture.
 */
#include "game/helpers/ShopData.h"

#include "game/core/G.h"
#include "game/core/Text.h"
#include "game/core/TextIds.h"

#include "runtime/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// With a lookup that answers with the id, getItemName shows which text id a kind names.
class ShopDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        G::getText = [](const std::string& id) { return id; };
    }
    void TearDown() override { G::reset(); }
};

struct Item {
    const char* editorName;
    uint32_t kind;
};

// Kinds are written as plain numbers, so renumbering a constant in ShopData fails here. A new item
// needs a row to be covered by the three tests that loop over this table.
const Item ITEMS[] = {
    {"coin", 100},
    {"weaponSword", 1},
    {"weaponWaltherP99", 2},
    {"weaponMossberg590", 3},
    {"weaponAK47", 4},
    {"weaponMP5", 5},
    {"weapon357Magnum", 6},
    {"weaponDesertEagle", 7},
    {"weaponFlareGun", 8},
    {"weaponMac11", 9},
    {"weaponMGL", 10},
    {"weaponRPG7", 11},
    {"weaponWenchNaked", 12},
    {"weaponWench", 13},
    {"weaponShotgun", 14},
    {"weaponMachineGun", 15},
    {"weaponSpade", 16},
    {"weaponPick", 17},
    {"ammoWaltherP99", 102},
    {"ammoMossberg590", 103},
    {"ammoAK47", 104},
    {"ammoMP5", 105},
    {"ammo357Magnum", 106},
    {"ammoDesertEagle", 107},
    {"ammoFlareGun", 108},
    {"ammoMac11", 109},
    {"ammoMGL", 110},
    {"ammoRPG7", 111},
    {"ammoShotgun", 114},
    {"ammoMachineGun", 115},
    {"ammoDefault", 200},
    {"aidkit", 300},
    {"armor", 301},
    {"trophyBelt", 401},
    {"trophyBackpack", 402},
    {"trophyLife", 403},
    {"trophyAccuracy", 404},
    {"trophySuitScientist", 405},
    {"trophySuitMilitary", 406},
    {"trophyHelmet", 407},
    {"trophyNaked", 408},
    {"trophyHelmetBasic", 409},
    {"trophySuitBasic", 410},
    {"keyYellow", 501},
    {"keyGreen", 502},
    {"keyBlue", 503},
};

// The weapon kinds that have ammunition. Any other weapon in ITEMS is expected to have none, so a
// new firearm has to be added here too.
const uint32_t FIREARMS[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
const uint32_t MELEE[] = {1, 12, 13, 16, 17};

TEST_F(ShopDataTest, EditorNamesGiveTheirKinds) {
    for (const Item& item : ITEMS)
        EXPECT_EQ(ShopData::stringToKind(item.editorName), item.kind) << item.editorName;
}

// Names must match exactly: a different case, a trailing blank, a text id or a bare prefix all
// give NONE.
TEST_F(ShopDataTest, AnyOtherNameIsNothing) {
    for (const char* name :
         {"", "ammoshotgun", "AmmoShotgun", "weaponak47", "coin ", "txt_coin", "none", "ammo"})
        EXPECT_EQ(ShopData::stringToKind(name), ShopData::NONE) << name;
}

// A firearm's ammunition is its kind + 100, with the same editor word and text id suffix
// and its icon 28 frames further on; melee weapons have no ammunition.
TEST_F(ShopDataTest, AmmunitionIsTheWeaponKindPlus100) {
    for (const Item& item : ITEMS) {
        std::string name = item.editorName;
        // rfind with position 0 tests for a prefix, so ammunition, trophies and the rest are
        // passed over.
        if (name.rfind("weapon", 0) != 0) continue;
        // Dropping the six letters of "weapon" leaves the shared word: "weaponAK47" gives
        // "ammoAK47".
        uint32_t ammo = ShopData::stringToKind("ammo" + name.substr(6));
        bool firearm = std::find(std::begin(FIREARMS), std::end(FIREARMS), item.kind) != std::end(FIREARMS);
        if (!firearm) {
            EXPECT_EQ(ammo, ShopData::NONE) << name;
            EXPECT_EQ(ShopData::getItemName(item.kind + 100), "") << name;
            continue;
        }
        EXPECT_EQ(ammo, item.kind + 100) << name;
        std::string weaponId = ShopData::getItemName(item.kind);
        // This has to stop the test on failure, since substr(11) below throws on an id shorter
        // than the prefix it removes.
        ASSERT_EQ(weaponId.rfind("txt_weapon_", 0), 0u) << weaponId;
        EXPECT_EQ(ShopData::getItemName(ammo), "txt_ammo_" + weaponId.substr(11)) << name;
        // For the AK-47, kind 4 has frame 7 and its ammunition, kind 104, has frame 35.
        EXPECT_EQ(ShopData::getItemFrame(ammo), ShopData::getItemFrame(item.kind) + 28) << name;
    }
    EXPECT_EQ(ShopData::AMMO_SHOTGUN, ShopData::WEAPON_SHOTGUN + 100);
    EXPECT_EQ(ShopData::AMMO_MACHINE_GUN, ShopData::WEAPON_MACHINE_GUN + 100);
    for (uint32_t kind : {112u, 113u, 101u, 116u, 117u})
        EXPECT_EQ(ShopData::getItemName(kind), "") << kind;
}

TEST_F(ShopDataTest, NamesOfTheKinds) {
    EXPECT_EQ(ShopData::getItemName(ShopData::COIN), "txt_coin");
    EXPECT_EQ(ShopData::getItemName(ShopData::AIDKIT), "txt_aidkit");
    EXPECT_EQ(ShopData::getItemName(ShopData::ARMOR), "txt_armor");
    EXPECT_EQ(ShopData::getItemName(12), "txt_weapon_wench");
    // Kinds 12 and 13 differ in number and editor name but share one text id.
    EXPECT_EQ(ShopData::getItemName(13), "txt_weapon_wench");
    EXPECT_EQ(ShopData::getItemName(ShopData::AMMO_DEFAULT), "default ammo");
    // Trophies, keys and unknown kinds have no name, which is an empty string and not an error.
    for (uint32_t kind : {0u, 401u, 405u, 410u, 501u, 503u, 18u, 999u})
        EXPECT_EQ(ShopData::getItemName(kind), "") << kind;
}

TEST_F(ShopDataTest, EveryNamedKindNamesAnIdTheDocumentsHold) {
    const auto& ids = TextIds::all();
    for (const Item& item : ITEMS) {
        std::string id = ShopData::getItemName(item.kind);
        // Kinds without a name have no id to look for, and the default ammunition's name is a
        // fixed text, not an id.
        if (id.empty() || item.kind == ShopData::AMMO_DEFAULT) continue;
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    }
}

// The second argument picks the frame after the normal one, so normal frames are odd and the
// others even. Firearms 2 to 11 follow 2 * kind - 1, but 14 and 15 stand in reverse order at 25
// and 23. Melee weapons, coins, trophies, keys and unknown kinds fall back to frame 1.
TEST_F(ShopDataTest, IconFrames) {
    struct Case {
        uint32_t kind;
        int32_t frame;
    };
    const Case cases[] = {
        {1, 1},    {2, 3},    {3, 5},    {4, 7},    {5, 9},    {6, 11},   {7, 13},   {8, 15},
        {9, 17},   {10, 19},  {11, 21},  {12, 1},   {13, 1},   {14, 25},  {15, 23},  {16, 1},
        {17, 1},   {102, 31}, {103, 33}, {104, 35}, {105, 37}, {106, 39}, {107, 41}, {108, 43},
        {109, 45}, {110, 47}, {111, 49}, {114, 53}, {115, 51}, {300, 27}, {301, 29}, {100, 1},
        {200, 1},  {401, 1},  {501, 1},  {0, 1},    {77, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShopData::getItemFrame(c.kind), c.frame) << c.kind;
        EXPECT_EQ(ShopData::getItemFrame(c.kind, true), c.frame + 1) << c.kind;
    }
}

TEST_F(ShopDataTest, NamesComeFromTheCurrentLanguage) {
    // The assets directory has to be set before loadLang can find the texts.
    rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
    Text* text = Text::getInstance();
    ASSERT_TRUE(text->loadLang("en"));
    // The lookup asks Text at each call, so the switch to Russian below takes effect without
    // setting it again.
    G::getText = [text](const std::string& id) { return text->get(id); };
    EXPECT_EQ(ShopData::getItemName(ShopData::COIN), text->get("txt_coin"));
    EXPECT_EQ(ShopData::getItemName(ShopData::WEAPON_SHOTGUN), "shotgun");
    ASSERT_TRUE(text->loadLang("ru"));
    EXPECT_EQ(ShopData::getItemName(ShopData::WEAPON_SHOTGUN), "дробовик");
    // This name does not pass through the lookup, so it stays English in every language.
    EXPECT_EQ(ShopData::getItemName(ShopData::AMMO_DEFAULT), "default ammo");
    // Text is a single shared instance that outlives the test, so English is loaded again while
    // the assets directory is still set.
    text->loadLang("en");
    rt::setAssetsDir("");
}

// A plain TEST, because the fixture would install a lookup and hide the fallback.
TEST(ShopDataWithoutTexts, NamesFallBackToTheIdBeforeTheTextsExist) {
    G::reset();
    EXPECT_EQ(ShopData::getItemName(ShopData::ARMOR), "txt_armor");
}

} // namespace
