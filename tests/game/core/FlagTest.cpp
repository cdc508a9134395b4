/*
 * Tests which collision categories may touch, first as lists of names and then as verdicts on real
 * bodies. The plain tests read Flag's table and check its order, its spelling and its one-sided
 * entries. The contact tests register the categories as bits, give bodies a category and its list,
 * and ask VorContactFilter about pairs of shapes. A pair passes only if each side lists the other,
 * so an entry in one list alone has no effect there.
 */
#include "game/core/Flag.h"

#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorContactFilter.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"
#include "vorrel/physics/VorType.h"
#include "vorrel/physics/VorTypeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Looks in a's list only; swapping the arguments asks a different question, which the test for
// one-sided entries relies on.
bool lists(const std::string& a, const std::string& b) {
    auto l = Flag::getCollidesWith(a);
    return std::find(l.begin(), l.end(), b) != l.end();
}

TEST(FlagTest, ListsComeInTableOrderAsNewLists) {
    auto first = Flag::getCollidesWith(Flag::THING);
    EXPECT_EQ(first, (std::vector<std::string>{"ground", "rock", "bridge", "object"}));
    // Emptying the returned list must leave the table intact: the next call still gives four
    // names, so callers may change what they get.
    first.clear();
    EXPECT_EQ(Flag::getCollidesWith(Flag::THING).size(), 4u);
    EXPECT_EQ(Flag::getCollidesWith(Flag::DRILLING_RIG).front(), "ground");
    EXPECT_EQ(Flag::getCollidesWith(Flag::SOFT_WHEEL).back(), "biobot");
}

// The match is exact: a capital letter or an inserted space is enough to get an empty list, with
// no error raised.
TEST(FlagTest, NamesThatAreNoCategoryListNothing) {
    for (const char* name : {"", "Ground", "drillingrig", "soft wheel", "none"})
        EXPECT_TRUE(Flag::getCollidesWith(name).empty()) << name;
}

TEST(FlagTest, EveryListNamesOnlyCategoriesAndEachOnce) {
    const std::set<std::string> categories(Flag::CATEGORIES.begin(), Flag::CATEGORIES.end());
    EXPECT_EQ(categories.size(), 18u);
    for (const char* c : Flag::CATEGORIES) {
        auto l = Flag::getCollidesWith(c);
        // An empty list is also the answer for an unknown name, so this catches a category that
        // has no row in the table.
        EXPECT_FALSE(l.empty()) << c;
        // A set drops repeats, so equal sizes mean that no name is listed twice.
        EXPECT_EQ(std::set<std::string>(l.begin(), l.end()).size(), l.size()) << c;
        // A misspelt entry would otherwise go unnoticed, as it would merely match no body.
        for (const std::string& other : l)
            EXPECT_TRUE(categories.count(other)) << c << " lists " << other;
    }
}

// The table is symmetric except for sixteen entries, which make no contact by themselves.
TEST(FlagTest, OnlyTheKnownEntriesAreOneSided) {
    // Holds {a, b} when a lists b but b does not list a. The bullet lists the player and the
    // player does not list the bullet, so {"bullet", "player"} goes in and the reverse pair does
    // not.
    std::set<std::pair<std::string, std::string>> oneSided;
    for (const char* a : Flag::CATEGORIES)
        for (const std::string& b : Flag::getCollidesWith(a))
            if (!lists(b, a)) oneSided.insert({a, b});
    const std::set<std::pair<std::string, std::string>> expected = {
        {"car", "soft"},         {"trolley", "gear"},    {"trolley", "soft"},   {"bullet", "player"},
        {"bullet", "car"},       {"bullet", "trolley"},  {"bullet", "soft"},    {"drillrig", "ground"},
        {"drillrig", "rock"},    {"drillrig", "car"},    {"drillrig", "wheel"}, {"drillrig", "bullet"},
        {"drillrig", "ebullet"}, {"drillrig", "bridge"}, {"drillrig", "gear"},  {"drillrig", "soft"},
    };
    EXPECT_EQ(oneSided, expected);
}

// For the other categories, two bodies of the same kind pass through each other, as two ragdolls
// do in the pair test below.
TEST(FlagTest, OnlyRockObjectAndEnemyCollideWithTheirOwnCategory) {
    std::set<std::string> own;
    for (const char* c : Flag::CATEGORIES)
        if (lists(c, c)) own.insert(c);
    EXPECT_EQ(own, (std::set<std::string>{"rock", "object", "enemy"}));
}

TEST(FlagTest, RegisteringGivesTheBitsInTableOrder) {
    VorTypeManager types;
    Flag::registerTypes(types);
    EXPECT_EQ(types.typeCount(), 18u);
    // The position in CATEGORIES decides the bit: entry 0 gets 1, entry 3 gets 8, and the last of
    // the 18 gets 1 << 17. Reordering the table therefore changes the bits.
    for (size_t i = 0; i < Flag::CATEGORIES.size(); ++i)
        EXPECT_EQ(types.getType(Flag::CATEGORIES[i]), uint64_t(1) << i) << Flag::CATEGORIES[i];
    // Counted again after the lookups, which would show a getType that had added a type where it
    // should have found one.
    EXPECT_EQ(types.typeCount(), 18u);
}

// Bodies built the way every physics-backed object builds them, decided by the physics
// bridge's own filter.
class FlagContactTest : public ::testing::Test {
protected:
    // The reset comes first because the globals are filled in after it. The categories are
    // registered before any body asks for one, so their bits follow the table and not the order of
    // the tests' requests.
    void SetUp() override {
        VorG::reset();
        VorG::typeManager = &types;
        VorG::processor = &processor;
        Flag::registerTypes(types);
        physics = std::make_unique<VorPhysicsManager>();
        VorG::physics = physics.get();
        physics->setBounds(-10000, -10000, 10000, 10000);
        physics->create();
    }
    // Bodies go before the physics manager that they were created in, and the globals are cleared
    // last, while the fixture members they point to still exist.
    void TearDown() override {
        bodies.clear();
        physics.reset();
        VorG::reset();
    }

    // The fixture owns the body. The returned pointer stays good when the vector grows, because
    // the vector holds unique_ptrs and moving those does not move the bodies.
    VorBody* body(const std::string& category) {
        auto b = std::make_unique<VorBody>();
        auto s = std::make_shared<VorShape>();
        s->setKind(VorShape::BOX);
        s->setWidth(20);
        s->setHeight(20);
        b->setShapes({s});
        // The boxes are 20 wide and placed 40 apart, at 0, 40, 80 and so on, so neighbours do not
        // overlap.
        b->x = 40.0 * double(bodies.size());
        b->create();
        b->setCollisionType(VorType(category));
        b->setCollidesWithTypes(VorType(Flag::getCollidesWith(category)));
        bodies.push_back(std::move(b));
        return bodies.back().get();
    }

    // Asks the filter directly, without stepping the physics. Each call adds two new bodies, which
    // are kept until TearDown.
    bool collide(const std::string& a, const std::string& b) {
        VorContactFilter filter;
        return filter.shouldCollide(body(a)->firstShape(), body(b)->firstShape());
    }

    VorTypeManager types;
    VorProcessor processor;
    std::unique_ptr<VorPhysicsManager> physics;
    std::vector<std::unique_ptr<VorBody>> bodies;
};

TEST_F(FlagContactTest, PairsCollideOnlyWhenBothListEachOther) {
    struct Case {
        const char* a;
        const char* b;
        bool collide;
    };
    const Case cases[] = {
        {"bullet", "player", false},   {"ebullet", "player", true},  {"bullet", "car", false},
        {"ebullet", "car", true},      {"bullet", "enemy", true},    {"drillrig", "ground", false},
        {"drillrig", "object", true},  {"drillrig", "player", true}, {"drillrig", "enemy", true},
        {"drillrig", "biobot", true},  {"drillrig", "wheel", false}, {"player", "player", false},
        {"ragdoll", "ragdoll", false}, {"thing", "thing", false},    {"fragment", "fragment", false},
        {"rock", "rock", true},        {"object", "object", true},   {"enemy", "enemy", true},
        {"thing", "ground", true},     {"car", "soft", false},       {"trolley", "gear", false},
    };
    // Asked in both orders, because the verdict must not depend on which shape the filter receives
    // first.
    for (const Case& c : cases) {
        EXPECT_EQ(collide(c.a, c.b), c.collide) << c.a << " / " << c.b;
        EXPECT_EQ(collide(c.b, c.a), c.collide) << c.b << " / " << c.a;
    }
}

// A body that names no category (a door's leaf, a lift, a button) lies in the lowest bit, the
// ground's, and meets every category that lists the ground: the trolley and the soft tyre as
// well, whose bits lie above the sixteenth.
TEST_F(FlagContactTest, ABodyWithoutACategoryMeetsWhatListsTheGround) {
    for (const char* c : Flag::CATEGORIES) {
        auto plain = std::make_unique<VorBody>();
        auto s = std::make_shared<VorShape>();
        s->setKind(VorShape::BOX);
        s->setWidth(20);
        s->setHeight(20);
        // Neither a collision type nor a list is set on this body, so the verdict turns on whether
        // the other category lists the ground.
        plain->setShapes({s});
        plain->create();
        const std::vector<std::string> list = Flag::getCollidesWith(c);
        const bool listsGround = std::find(list.begin(), list.end(), "ground") != list.end();
        VorContactFilter filter;
        EXPECT_EQ(filter.shouldCollide(plain->firstShape(), body(c)->firstShape()), listsGround) << c;
        // Handed to the fixture so that it is destroyed before the physics manager, like the other
        // bodies.
        bodies.push_back(std::move(plain));
    }
}

// A name outside the table gets an empty list, and since both sides must list each other, that
// alone rules out any contact.
TEST_F(FlagContactTest, ABodyOfAnUnknownCategoryTouchesNothing) {
    for (const char* c : Flag::CATEGORIES)
        EXPECT_FALSE(collide("unknown", c)) << c;
}

} // namespace
