/*
 * Runs one set of map tests against both VorCollection and VorStorage, then tests VorValue, the
 * value type they hold. A key whose value is none counts as absent throughout, so removing a key
 * and storing none come to the same thing. Lookup by value rests on VorValue equality, which the
 * last tests spell out kind by kind.
 */
#include "vorrel/utils/VorCollection.h"
#include "vorrel/utils/VorStorage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

template <class T> class VorMapTest : public testing::Test {};
using MapTypes = testing::Types<VorCollection, VorStorage>;
TYPED_TEST_SUITE(VorMapTest, MapTypes);

TYPED_TEST(VorMapTest, ARemovedKeyCountsAsAbsent) {
    TypeParam map;
    EXPECT_TRUE(map.isEmpty());
    map.setValue("a", 1);
    map.setValue("b", "two");
    EXPECT_EQ(map.size(), 2);
    map.remove("a");
    EXPECT_FALSE(map.containsKey("a"));
    EXPECT_TRUE(map.getValue("a").isNone());
    EXPECT_EQ(map.size(), 1);
    EXPECT_FALSE(map.isEmpty());
    EXPECT_EQ(map.getValue("b").text(), "two");
}

TYPED_TEST(VorMapTest, StoringNoneIsRemoving) {
    TypeParam map;
    map.setValue("a", 1);
    map.setValue("a", VorValue());
    EXPECT_FALSE(map.containsKey("a"));
    EXPECT_EQ(map.size(), 0);
    // None is what an absent key reads as, so searching for it must not turn up the emptied key.
    EXPECT_FALSE(map.containsValue(VorValue()));
    EXPECT_FALSE(map.getKey(VorValue()).has_value());
}

TYPED_TEST(VorMapTest, ClearEmptiesEveryKey) {
    TypeParam map;
    map.setValue("a", 1);
    map.setValue("b", true);
    map.clear();
    EXPECT_TRUE(map.isEmpty());
    EXPECT_FALSE(map.containsKey("b"));
    EXPECT_TRUE(map.keys().empty());
}

TYPED_TEST(VorMapTest, LookupByValue) {
    TypeParam map;
    int anim = 0, other = 0;
    map.setValue("zombie", &anim);
    map.setValue("count", 3);
    map.setValue("name", "hero");
    EXPECT_EQ(map.getKey(&anim), "zombie");
    // Both ints hold 0, so this shows that objects are compared by address and not by content.
    EXPECT_FALSE(map.getKey(&other).has_value());
    // Numbers compare by value, whether they came in as int or double.
    EXPECT_EQ(map.getKey(3.0), "count");
    EXPECT_EQ(map.getKey(std::string("hero")), "name");
    EXPECT_TRUE(map.containsValue(3));
    EXPECT_FALSE(map.containsValue("3")); // a text is not the number
    // The map's type depends on TypeParam, so the compiler needs the word template before as<int>.
    EXPECT_EQ(map.getValue("zombie").template as<int>(), &anim);
    map.setValue("count", 4); // overwrite
    EXPECT_EQ(map.getValue("count").number(), 4);
    // Keys come back sorted, not in the order zombie, count, name in which they were stored.
    EXPECT_EQ(map.keys(), (std::vector<std::string>{"count", "name", "zombie"}));
}

TEST(VorValue, EqualityAndKinds) {
    int a = 0, b = 0;
    auto shared = std::make_shared<int>(5);
    // The less obvious rows: true is not 1, a shared pointer equals the raw pointer to the same
    // object, and a null pointer becomes none.
    const struct {
        VorValue x, y;
        bool equal;
    } cases[] = {
        {VorValue(), VorValue(), true},
        {VorValue(), VorValue(0), false},
        {VorValue(1), VorValue(1.0), true},
        {VorValue(uint32_t(7)), VorValue(7), true},
        {VorValue(true), VorValue(1), false},
        {VorValue("x"), VorValue(std::string("x")), true},
        {VorValue("x"), VorValue("y"), false},
        {VorValue(&a), VorValue(&a), true},
        {VorValue(&a), VorValue(&b), false},
        {VorValue(shared), VorValue(shared.get()), true},
        {VorValue(static_cast<int*>(nullptr)), VorValue(), true},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].x == cases[i].y, cases[i].equal) << i;
}

TEST(VorValue, ObjectsReadBackOnlyAsTheirType) {
    int a = 3;
    VorValue v(&a);
    EXPECT_EQ(v.as<int>(), &a);
    // Asking for another type gives null instead of a wrongly typed pointer.
    EXPECT_EQ(v.as<double>(), nullptr);
    EXPECT_EQ(v.shared<int>(), nullptr); // not owned
    const int c = 4;
    EXPECT_EQ(VorValue(&c).as<const int>(), &c);

    auto owned = std::make_shared<std::string>("kept");
    VorValue s(owned);
    // After this the value is the last owner, so the string lives on through its share.
    owned.reset();
    ASSERT_NE(s.as<std::string>(), nullptr);
    EXPECT_EQ(*s.as<std::string>(), "kept");
    EXPECT_EQ(*s.shared<std::string>(), "kept");

    EXPECT_EQ(VorValue(2.5).number(), 2.5);
    // The argument is the fallback, returned when the value holds another kind.
    EXPECT_EQ(VorValue("t").number(-1), -1);
    EXPECT_TRUE(VorValue(true).boolean());
    EXPECT_EQ(VorValue(1).text("none"), "none");
    // A null C string is stored as none, not as an empty text.
    EXPECT_TRUE(VorValue(static_cast<const char*>(nullptr)).isNone());
}

} // namespace
