/*
 * Checks how type names become bits and how sets of them compare. The manager hands each new name
 * the next free bit, up to 64, and a VorType holds the combined bits of its names. VorType reaches
 * the manager through VorG, so each test installs a fresh one and building a set can register
 * names as a side effect.
 */
#include "vorrel/physics/VorType.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorTypeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string nameOf(int i) {
    std::string s = std::to_string(i);
    s.insert(s.begin(), 't');
    return s;
}

class VorTypeTest : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::reset();
        VorG::typeManager = &types;
        VorG::logHandler = [this](const std::string& text, int kind) { logs.emplace_back(text, kind); };
    }
    // The globals point at this fixture's manager and a handler that captures it, so they are
    // reset before it goes away.
    void TearDown() override { VorG::reset(); }
    VorTypeManager types;
    std::vector<std::pair<std::string, int>> logs;
};

TEST_F(VorTypeTest, BitsFollowTheOrderOfFirstRequest) {
    EXPECT_EQ(types.getType("ground"), 1u);
    EXPECT_EQ(types.getType("player"), 2u);
    EXPECT_EQ(types.getType("bullet"), 4u);
    EXPECT_EQ(types.getType("ground"), 1u);
    EXPECT_EQ(types.typeCount(), 3u);
    EXPECT_EQ(types.getTypeName(2), "player");
    // Bit value 8 would belong to a fourth name, which nobody has asked for.
    EXPECT_FALSE(types.getTypeName(8).has_value());
}

TEST_F(VorTypeTest, OneNameAndAListOfItAreEqual) {
    VorType a("ground"), b(std::vector<std::string>{"ground"}), c{"ground"};
    EXPECT_TRUE(types.doTypesMatch(a, b));
    EXPECT_EQ(a, c);
    VorType two{"ground", "player"};
    // The bits 1 and 2 combine to 3.
    EXPECT_EQ(two.bits(), 3);
    EXPECT_EQ(two.typeNames(), (std::vector<std::string>{"ground", "player"}));
    EXPECT_EQ(two.typeName(), "ground");
}

TEST_F(VorTypeTest, EmptySet) {
    VorType empty;
    EXPECT_EQ(empty.typeName(), "");
    EXPECT_TRUE(empty.typeNames().empty());
    EXPECT_FALSE(types.doTypesOverlap(&empty, &empty));
}

TEST_F(VorTypeTest, RemoveOfAnAbsentNameRegistersItAndKeepsTheSet) {
    VorType t{"a", "b"};
    // Looking up "c" gives it the bit 4, which the set lacks, so the set stays at 1 + 2 = 3.
    t.remove("c");
    EXPECT_EQ(t.bits(), 3);
    EXPECT_EQ(types.typeCount(), 3u);
    t.remove("a");
    EXPECT_EQ(t.typeNames(), std::vector<std::string>{"b"});
    t.add("c");
    // Setting a name replaces the whole set: "b" and "c" go and the bit of "a" is left.
    t.setTypeName("a");
    EXPECT_EQ(t.bits(), 1);
}

TEST_F(VorTypeTest, MatchAndOverlapNeverRegister) {
    VorType both{"ground", "player"};
    // A match needs equal sets, 3 against 1 here, while an overlap needs just one shared bit.
    EXPECT_FALSE(types.doesTypeMatch(both, "ground"));
    EXPECT_FALSE(types.doesTypeMatch(both, "player"));
    EXPECT_TRUE(types.doesTypeOverlap(both, "ground"));
    EXPECT_TRUE(types.doesTypeOverlap(both, "player"));
    EXPECT_TRUE(types.doesTypeMatch(VorType("player"), "player"));
    EXPECT_FALSE(types.doesTypeOverlap(both, "unknown"));
    EXPECT_EQ(types.typeCount(), 2u);
}

TEST_F(VorTypeTest, OverlapWithAMissingSetIsFalse) {
    VorType t("ground");
    EXPECT_FALSE(types.doTypesOverlap(nullptr, &t));
    EXPECT_FALSE(types.doTypesOverlap(&t, nullptr));
    EXPECT_TRUE(types.doTypesOverlap(&t, &t));
    EXPECT_TRUE(logs.empty());
}

TEST_F(VorTypeTest, NamesBeyondBit31KeepBitsOfTheirOwn) {
    for (int i = 0; i < 40; ++i)
        types.getType(nameOf(i));
    // These two are picked because 39 - 32 = 7: a shift cut to 32 bits would give both the same
    // bit.
    VorType high("t39"), low("t7");
    EXPECT_EQ(uint64_t(high.bits()), uint64_t(1) << 39);
    EXPECT_FALSE(high.andType(low));
    EXPECT_EQ(high.typeName(), "t39");
}

TEST_F(VorTypeTest, TheSixtyFifthNameIsRefusedEveryTime) {
    for (int i = 0; i < 64; ++i)
        EXPECT_NE(types.getType(nameOf(i)), 0u);
    // Bit 63 is the sign bit of the signed value, hence the cast before comparing.
    EXPECT_EQ(uint64_t(VorType("t63").bits()), uint64_t(1) << 63);
    EXPECT_EQ(types.getType("extra"), 0u);
    EXPECT_EQ(types.getType("extra"), 0u);
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].first, "VorTypeManager::getType() - Only 64 unique object types can be created.");
    EXPECT_EQ(logs[0].second, 2);
    VorType t{"t1", "extra"};
    EXPECT_EQ(t.bits(), 2); // the refused name adds nothing
    EXPECT_EQ(types.typeCount(), 64u);
}

TEST_F(VorTypeTest, WildcardHasEveryBitOnEachRead) {
    VorType::wildcard().remove("a");
    // All 64 bits set read as -1, and the removal above leaves no mark on the next read.
    EXPECT_EQ(VorType::wildcard().bits(), -1);
    EXPECT_TRUE(VorType::wildcard().andType(VorType("zzz")));
}

} // namespace
